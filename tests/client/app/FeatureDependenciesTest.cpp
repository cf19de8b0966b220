/*
 * Reads the client's sources as text and works out which feature folder includes which. Two
 * features that include each other fail the test unless the pair is in `kLoopsToUndo`, and a
 * listed pair that no longer does so fails it too, so the list has to keep up with the code.
 */
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <set>

#include "platform/engine/storage/Content.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using namespace engine;

/// Pairs of features that still include each other, to be undone; the list only shrinks.
const std::set<std::pair<QString, QString>> kLoopsToUndo = {
    {"ads", "reward"},    {"ads", "shell"},        {"ads", "shop"},      {"ads", "steal"},   {"reward", "shell"},
    {"session", "steal"}, {"session", "tutorial"}, {"session", "views"}, {"shell", "shop"},  {"shell", "skins"},
    {"shell", "steal"},   {"shell", "views"},      {"shop", "skins"},    {"steal", "views"},
};

/// For each feature, the features that it includes, each with the first file that does.
std::map<QString, std::map<QString, QString>> FeatureIncludes() {
    // With `(?m)`, `^` matches at the start of each line. An include of "client/ads/Ads.h"
    // captures "ads"; a header directly in "client/" has no second slash and is passed over.
    static const QRegularExpression include(R"re((?m)^\s*#include\s+"client/([^/"]+)/)re");
    // The canonical path follows a link to the real content folder, whose parent is the root of
    // the sources.
    const QDir root = QFileInfo(QFileInfo(ContentPath()).canonicalFilePath()).dir();
    std::map<QString, std::map<QString, QString>> includes;
    QDirIterator files(root.filePath("client"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        const QString feature = relative.section('/', 1, 1);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // An unreadable file fails the test, but the scan goes on so that the other files are
            // still checked.
            ADD_FAILURE() << "cannot read " << qPrintable(path);
            continue;
        }
        for (const QRegularExpressionMatch& match : include.globalMatch(QString::fromUtf8(file.readAll()))) {
            const QString used = match.captured(1);
            // Includes within a feature do not count. `try_emplace` keeps the first file found for
            // a pair, which is enough to name an example in the failure.
            if (used != feature) includes[feature].try_emplace(used, relative);
        }
    }
    return includes;
}

using FeatureDependenciesTest = ApplicationTest;

TEST_F(FeatureDependenciesTest, NoTwoFeaturesIncludeEachOther) {
    const auto includes = FeatureIncludes();
    // Shows that the scan found the sources at all; an empty result would have no loops to report.
    ASSERT_TRUE(includes.contains("app"));
    // Gives the file through which one feature includes the other, or null. The pointer leads into
    // `includes`, which outlives its use.
    const auto uses = [&](const QString& from, const QString& to) -> const QString* {
        const auto found = includes.find(from);
        if (found == includes.end()) return nullptr;
        const auto file = found->second.find(to);
        return file == found->second.end() ? nullptr : &file->second;
    };
    for (const auto& [feature, used] : includes) {
        for (const auto& [other, file] : used) {
            const QString* back = uses(other, feature);
            // Each loop turns up twice, once from either side; the comparison keeps the one in
            // alphabetical order. Pairs in the list must be written in that order too: {"reward",
            // "ads"} would never match.
            if (feature < other && back && !kLoopsToUndo.contains({feature, other})) {
                ADD_FAILURE() << qPrintable(feature) << " and " << qPrintable(other)
                              << " include each other: " << qPrintable(file) << " and " << qPrintable(*back);
            }
        }
    }
    for (const auto& [feature, other] : kLoopsToUndo) {
        EXPECT_TRUE(uses(feature, other) && uses(other, feature))
            << qPrintable(feature) << " and " << qPrintable(other) << " no longer include each other: take them off "
            << "the list";
    }
}

}  // namespace
}  // namespace zovu::client
