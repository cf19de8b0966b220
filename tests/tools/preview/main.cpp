/*
 * A command-line tool that draws maps, models or effects into a single image file. main parses the
 * options, and Run sets up the application, has DrawCells collect the pictures and saves them as
 * one sheet. Failures travel as exceptions up to main, which logs them and returns 1.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/gl/OffscreenRenderer.h"
#include "tests/tools/preview/MapPreview.h"
#include "tests/tools/preview/ModelPreview.h"

namespace zovu::client {
namespace {

constexpr char kDescription[] = R"(Draws content to a PNG. Without a display, run it under xvfb-run.

  zovu-preview map Football                           the whole map
  zovu-preview map Football --at 0,0,-20 --at 5,0,0,90,35,14
  zovu-preview models Chick 'Hat_*' props/Nature.json --turn 25,180
  zovu-preview models Chick --clip Walk,Idle
  zovu-preview effects Confetti)";

// A word that is not a number counts as 0. An empty text still gives one 0, since split keeps the
// empty part.
QList<float> Numbers(const QString& text) {
    QList<float> numbers;
    for (const QString& word : text.split(',')) numbers.append(word.toFloat());
    return numbers;
}

std::vector<MapShot> ReadMapShots(const QCommandLineParser& options) {
    std::vector<MapShot> shots;
    // Pictures of the whole map come first, whatever the order on the command line.
    for (const QString& text : options.values("whole")) {
        const QList<float> n = Numbers(text);
        // Numbers that are left out take defaults: "90" means yaw 90 and pitch 40.
        shots.push_back({.Yaw = n.value(0), .Pitch = n.value(1, 40)});
    }
    for (const QString& text : options.values("at")) {
        // "5,0,0,90" stands at (5, 0, 0) with yaw 90 and takes pitch 20 and distance 9 from
        // MapShot.
        const QList<float> n = Numbers(text);
        shots.push_back({QVector3D(n.value(0), n.value(1), n.value(2)), n.value(3), n.value(4, MapShot().Pitch),
                         n.value(5, MapShot().Distance)});
    }
    if (shots.empty()) shots.push_back({.Yaw = 55, .Pitch = 40});
    return shots;
}

std::vector<SheetCell> DrawCells(const QCommandLineParser& options) {
    const QString kind = options.positionalArguments().value(0);
    const QStringList names = options.positionalArguments().mid(1);
    // Gives 0 if the option is missing or not a number, which below means the default size.
    const int size = options.value("size").toInt();
    // Empty parts of the clip list are skipped, because DrawModel draws the model at rest only if
    // the list is empty, and a single empty name would count as a clip.
    const ModelShots modelShots{.Side = size > 0 ? size : ModelShots().Side,
                                .Turns = Numbers(options.value("turn")),
                                .With = options.value("with"),
                                .Animator = options.value("animator"),
                                .Clips = options.value("clip").split(',', Qt::SkipEmptyParts),
                                .Steps = options.value("steps").toInt()};

    std::vector<SheetCell> cells;
    const auto append = [&cells](const std::vector<SheetCell>& more) {
        cells.insert(cells.end(), more.begin(), more.end());
    };
    // With an unknown kind no branch applies, so the cells stay empty and Run reports that there
    // is nothing to draw.
    for (const QString& name : kind == "models" ? SelectModels(names) : names) {
        if (kind == "models") {
            append(DrawModel(name, modelShots));
        } else if (kind == "effects") {
            append(DrawEffect(name, modelShots.Side, modelShots.Steps));
        } else if (kind == "map") {
            const std::vector<MapShot> shots = ReadMapShots(options);
            // A lone picture is 1280 by 720, one of several 896 by 504. The shots come from the
            // options alone, so several maps get the same size, as LayOutSheet needs.
            const int width = size > 0 ? size : shots.size() == 1 ? 1280 : 896;
            for (const QImage& picture : DrawMap(name, shots, {width, width * 9 / 16})) append({{picture}});
        }
    }
    return cells;
}

void Run(const QCommandLineParser& options) {
    // Declared before the application, so that the folder is removed only after the application is
    // gone. Being temporary, it keeps each run apart from data stored earlier.
    const QTemporaryDir dataFolder;
    const engine::Application application({.DataFolder = dataFolder.path()});
    if (!engine::OffscreenRenderer::Instance().IsAvailable()) throw std::runtime_error("There is no OpenGL here");

    const std::vector<SheetCell> cells = DrawCells(options);
    if (cells.empty()) throw std::runtime_error("There is nothing to draw; see --help");
    // Without the columns option the number is 0, which leaves the choice to LayOutSheet. The
    // format follows from the file's suffix, so an unknown suffix fails here just like a path that
    // cannot be written.
    if (!LayOutSheet(cells, options.value("columns").toInt()).save(options.value("out"))) {
        throw std::runtime_error(fmt::format("Cannot write {}", options.value("out")));
    }
}

}  // namespace
}  // namespace zovu::client

int main(int argc, char** argv) {
    // Has to exist before any text is painted, since Qt's fonts depend on it.
    const QGuiApplication gui(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(zovu::client::kDescription);
    options.addHelpOption();
    options.addPositionalArgument("kind names...", "map, models or effects, and which");
    options.addOptions({
        {{"o", "out"}, "The file to write.", "file", "preview.png"},
        {"size", "The width of one picture.", "pixels"},
        {"columns", "Pictures in a row.", "count"},
        {"at", "Map: look from behind a character who stands there. May be repeated.", "x,y,z[,yaw,pitch,distance]"},
        {"whole", "Map: show all of it. May be repeated.", "yaw[,pitch]"},
        {"turn", "Models: a picture for each angle from the front.", "degrees,...", "25"},
        {"with", "Models: merge these into each, as a body under clothes.", "A+B"},
        {"clip", "Models: show these clips, or animators that are a bare clip.", "name,..."},
        {"animator", "Models: use this animator instead of their own.", "name"},
        {"steps", "Pictures of each clip or effect.", "count", "6"},
    });
    // Ends the program by itself for --help or an unknown option, so Run sees only options that
    // were parsed.
    options.process(gui);
    try {
        zovu::client::Run(options);
    } catch (const std::exception& error) {
        zovu::engine::Log::Error("[Preview] {}", error.what());
        return 1;
    }
}
