/*
 * Loads the game's content as the client would: scenes and prefabs must parse, models, animators
 * and effects must build without logged errors, and each model or effect named in a prefab or
 * scene must exist.
 */
#include <QRegularExpression>

#include "platform/engine/render/animation/AnimatorLibrary.h"
#include "platform/engine/render/effects/ParticleEffect.h"
#include "platform/engine/render/model/ModelLibrary.h"
#include "platform/engine/scene/content/ObjectTemplate.h"
#include "platform/engine/storage/Content.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;
using ContentTest = ClientTest;

/// "prefabs/menu/Card.json" is named "menu/Card".
QString NameOf(const QString& path) {
    // The first section drops the top folder and the second only the last extension, so a dot
    // within a name stays: "prefabs/a.b.json" gives "a.b".
    return path.section('/', 1).section('.', 0, -2);
}

TEST_F(ContentTest, EverySceneAndPrefabCanBeRead) {
    // Guards the loops below, which would pass without checking anything if no content were found.
    ASSERT_THAT(ListContent("scenes"), testing::Contains("scenes/Menu.json"));
    for (const QString& path : ListContent("scenes")) EXPECT_NO_THROW(ObjectTemplate::OfScene(NameOf(path)));
    for (const QString& path : ListContent("prefabs")) EXPECT_NO_THROW(ObjectTemplate::OfPrefab(NameOf(path)));
}

TEST_F(ContentTest, EveryModelAnimatorAndEffectCanBeBuilt) {
    const auto buildAll = [](auto& library) {
        // `Find` is called for its effect alone: a problem while building shows up in the log,
        // which is checked once after all three libraries.
        for (const QString& name : library.Names()) library.Find(name);
    };
    buildAll(ModelLibrary::Instance());
    buildAll(AnimatorLibrary::Instance());
    buildAll(EffectLibrary::Instance());
    EXPECT_THAT(log_.Errors(), testing::IsEmpty());
}

TEST_F(ContentTest, EveryModelAndEffectThatAPrefabOrSceneNamesExists) {
    // Finds pairs such as "Model":"crate" and captures both the kind and the name; an empty name
    // does not match. The pattern allows no space around the colon, so it is applied to the text
    // of the parsed content, not to the raw file.
    static const QRegularExpression reference(R"x("(Model|Effect)":"([^"]+)")x");
    for (const QString& path : ListContent("prefabs") + ListContent("scenes")) {
        const QString text = QString::fromStdString(ParseContent(path).Text());
        for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
            const QString name = match.captured(2);
            EXPECT_TRUE(match.captured(1) == "Model" ? ModelLibrary::Instance().Find(name) != nullptr
                                                     : EffectLibrary::Instance().Contains(name))
                << path.toStdString() << ": " << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace zovu::client
