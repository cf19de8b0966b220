/*
 * Writes a one-pixel picture as content and checks that images showing the same path share one
 * loaded asset, which goes when the last of them lets go.
 */
#include <QBuffer>

#include "client/shell/assets/AddressableImage.h"
#include "client/shell/assets/AddressableReferenceManager.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AddressableImageTest = engine::ApplicationTest;

TEST_F(AddressableImageTest, APictureStaysLoadedUntilItsLastImageLetsGo) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QBuffer png;
    pixel.save(&png, "PNG");
    WriteContent("pictures/Red.png", png.data());
    auto& assets = AddressableReferenceManager::Instance();

    AddressableImage first;
    first.SetSource("pictures/Red.png");
    // This temporary image is destroyed at the end of the statement, so its release must leave the
    // picture loaded for the first image.
    AddressableImage().SetSource("pictures/Red.png");
    EXPECT_TRUE(assets.IsLoaded("pictures/Red.png"));

    // The old picture is released even though the new one cannot be loaded.
    first.SetSource("pictures/Nothing.png");
    EXPECT_FALSE(first.IsLoaded() || assets.IsLoaded("pictures/Red.png"));

    assets.ReleaseAsset("pictures/Red.png");
    EXPECT_THAT(log_.Warnings(),
                ElementsAre(HasSubstr("Failed to load asset: pictures/Nothing.png"), HasSubstr("not tracked")));
}

}  // namespace
}  // namespace zovu::client
