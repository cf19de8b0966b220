/*
 * Reads the C++ and QML sources as plain text, picks out names written as string literals, and
 * checks that the text, icon, model or prefab behind each of them exists. A test hands
 * ForEachLiteral a pattern whose first group covers an argument or property value, together with a
 * check; WholeLiterals then keeps the complete names inside that group. The remaining checks start
 * from content or types: icon drawings, sprite tags in texts, the clip behind each sound type and
 * the QML resources. The sources aren't run, so a name put together at run time is outside these
 * checks.
 */
#include <QDirIterator>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "client/shell/audio/AudioLibrary.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Rasterizer.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/QmlLibrary.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;

/// Finds what the code names by literals, so that a missing piece shows even on a screen that no test opens.
/// Names in content files are checked when those are read.
class SourceReferencesTest : public ClientTest {
protected:
    /// Expects `check` to hold for every string literal inside the first group of a match, in the game's C++ and QML.
    static void ForEachLiteral(const QString& pattern, const std::function<bool(const QString&)>& check) {
        const QRegularExpression expression(pattern);
        const QStringList paths = SourceFiles();
        // With no files the loop below would check nothing and the test would pass, so an empty
        // list fails.
        ASSERT_FALSE(paths.isEmpty());
        for (const QString& path : paths) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll()).remove(kComment);
            for (const QRegularExpressionMatch& match : expression.globalMatch(source)) {
                for (const QString& name : WholeLiterals(match.captured(1))) {
                    EXPECT_TRUE(check(name)) << qPrintable(path) << " asks for " << qUtf8Printable(name);
                }
            }
        }
    }

    static bool HasIcon(const QString& name) { return QFile::exists(Rasterizer::IconPath(name)); }

private:
    /// The content beside a program is a link into the source tree.
    static QStringList SourceFiles() {
        // Resolving the link gives the content folder inside the source tree; the folder that
        // holds it is the root of the layers below.
        const QDir root = QFileInfo(QFileInfo(ContentPath()).canonicalFilePath()).dir();
        QStringList paths;
        for (const char* layer : {"client", "platform/engine", "platform/services"}) {
            QDirIterator files(root.filePath(layer), {"*.cpp", "*.h", "*.qml"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) paths.push_back(files.next());
        }
        return paths;
    }

    /// Leaves out the literals that are compared, or joined with something else.
    static QStringList WholeLiterals(const QString& code) {
        // Groups 1 and 3 catch an operator next to the quotes. In `state == "on" ? "play" :
        // "pause"` the first literal has group 1 filled and is dropped, while "play" and "pause"
        // are both kept.
        static const QRegularExpression literal(R"re((==\s*|\+\s*)?"([^"]*)"(\s*\+|\s*[=!]=)?)re");
        QStringList literals;
        for (const QRegularExpressionMatch& match : literal.globalMatch(code)) {
            const bool isWhole = match.captured(1).isEmpty() && match.captured(3).isEmpty();
            if (isWhole && !match.captured(2).isEmpty()) literals.push_back(match.captured(2));
        }
        return literals;
    }

    // Removes only comments that fill a whole line, so a name quoted there isn't looked up. One
    // that follows code on its line stays in the text.
    static inline const QRegularExpression kComment{R"((?m)^\s*//.*$)"};
};

TEST_F(SourceReferencesTest, EveryTermHasItsTexts) {
    const Localization& localization = Localization::Instance();
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
    // The group ends at a comma, bracket or brace, so it holds the first argument alone:
    // `Term("a.b", x)` gives "a.b".
    ForEachLiteral(R"(\b[tT]erm\(([^(),{}]*))", [&](const QString& key) { return localization.Has(key); });
}

TEST_F(SourceReferencesTest, EveryIconExistsAndCanBeDrawn) {
    // Three spellings name an icon: an `icon:` property, an assignment to `.Icon`, and `name:`
    // directly inside an `Icon` block. The value ends at the line's end at the latest.
    ForEachLiteral(R"((?:\bicon:|\.Icon =|\bIcon \{[^{}]*?\bname:)([^;,(){}\n]*))", HasIcon);
    for (const QString& path : ListContent("icons", "*.svg")) {
        EXPECT_TRUE(QSvgRenderer(ContentPath(path)).isValid()) << qPrintable(path);
    }

    const QRegularExpression sprite("<sprite name=([^>]*)>");
    for (const QString& path : ListContent("texts")) {
        for (const QRegularExpressionMatch& match :
             sprite.globalMatch(QString::fromStdString(ParseContent(path).Text()))) {
            EXPECT_TRUE(HasIcon(match.captured(1)))
                << qPrintable(path) << " asks for " << qPrintable(match.captured(1));
        }
    }
}

TEST_F(SourceReferencesTest, EveryModelAndPrefabExists) {
    ForEachLiteral(
        R"((?:\bSetModel\(|\bInstantiate\(|\bModelImage \{[^{}]*?\bmodel:)([^;,(){}\n]*))", [](const QString& name) {
            // The pattern mixes calls that take models and prefabs, so either kind satisfies a
            // name.
            return ModelLibrary::Instance().Contains(name) || QFile::exists(ContentPath("prefabs/" + name + ".json"));
        });
}

TEST_F(SourceReferencesTest, EverySoundTypeHasAClip) {
    const auto library = LoadContent<AudioLibrary>(AudioLibrary::kPath);
    // Walks the described enumerators, so a new described sound type is checked without a change
    // here. None needs no clip.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundType>>([&](auto type) {
        const AudioLibrary::Sound* sound = library.Find(type.value);
        EXPECT_TRUE(type.value == SoundType::None || (sound && AudioMixer::Instance().Clip(sound->Clip))) << type.name;
    });
}

TEST_F(SourceReferencesTest, EveryQmlFileCompiles) {
    QQmlEngine& qml = GameWindow::Instance().Qml().Engine();
    for (QDirIterator files(":/qml", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // The iterator gives ":/qml/A.qml", and the prefix turns it into the URL "qrc:/qml/A.qml".
        // The component is compiled but no object is created.
        const QQmlComponent component(&qml, QUrl("qrc" + files.next()));
        EXPECT_TRUE(component.isReady()) << qUtf8Printable(component.errorString());
    }
}

}  // namespace
}  // namespace zovu::client
