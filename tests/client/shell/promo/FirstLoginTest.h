#pragma once

#include <QFile>

#include "platform/engine/storage/Content.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client {

/// A fresh installation whose promo video can be fetched.
class FirstLoginTest : public GameTest {
protected:
    FirstLoginTest() {
        QFile clip(engine::ContentPath("videos/Promo.json"));
        EXPECT_TRUE(clip.open(QIODevice::ReadOnly));
        services::FakeHttpClient::Instance().Route("Promo.json", 200, clip.readAll());
    }
};

}  // namespace zovu::client
