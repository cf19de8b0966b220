#include "tests/support/ApplicationTest.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Content.h"

namespace zovu::engine {

using namespace std::chrono;

ApplicationTest::ApplicationTest(Content content) : content_(content) {
    StartApplication(sys_days(2027y / January / 15) + 12h);
}

ApplicationTest::~ApplicationTest() {
    application_.reset();
    if (!HasFailure()) return;
    for (const LogLevel level : {LogLevel::Warning, LogLevel::Error}) {
        for (const std::string& line : log_.Lines(level)) fmt::print("  logged: {}\n", line);
    }
}

void ApplicationTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App().Step(kFrameSeconds);
    }
}

void ApplicationTest::Advance(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool ApplicationTest::AdvanceUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = Time::RealNow() + maxSeconds;
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Step();
    }
    return true;
}

void ApplicationTest::RestartApplication() {
    const system_clock::time_point utc = Time::DeviceUtc();
    application_.reset();
    StartApplication(utc);
}

void ApplicationTest::WriteContent(const QString& relativePath, const QByteArray& text) const {
    ASSERT_EQ(content_, Content::Empty) << "The real content is read-only";
    QFile file(ContentPath(relativePath));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void ApplicationTest::StartApplication(system_clock::time_point utc) {
    application_ = std::make_unique<Application>(
        ApplicationSettings{.ContentFolder = content_ == Content::Empty ? folder_.filePath("content") : QString(),
                            .DataFolder = folder_.filePath("data")});
    Time::SetDeviceClock(utc);
    Random::Seed(1);
}

}  // namespace zovu::engine
