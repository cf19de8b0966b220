/*
 * Runs one application per test over a temporary folder and moves it frame by frame, each a
 * sixtieth of a second. The constructor and a restart share `StartApplication`, so both end with
 * the clock set and the generator seeded with 1. `ownsContent_` decides the content folder at each
 * start, and `WriteContent` turns it on for the rest of the test, restarts included.
 */
#include "tests/support/ApplicationTest.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Files.h"

namespace zovu::engine {

using namespace std::chrono;

ApplicationTest::ApplicationTest(Content content) : ownsContent_(content == Content::Empty) {
    StartApplication(sys_days(2027y / January / 15) + 12h);
}

ApplicationTest::~ApplicationTest() {
    // Quits first, so that warnings logged during shutdown are there to be printed.
    application_.reset();
    if (!HasFailure()) return;
    for (const LogLevel level : {LogLevel::Warning, LogLevel::Error}) {
        for (const std::string& line : log_.Lines(level)) fmt::print("  logged: {}\n", line);
    }
}

void ApplicationTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        QCoreApplication::processEvents();
        // `processEvents` alone does not deliver `deleteLater` deletions when no event loop runs,
        // so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App().Step(kFrameSeconds);
    }
}

void ApplicationTest::Advance(double seconds) {
    // Rounds to whole frames: 0.8 s gives 48, and less than half a frame runs none.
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

void ApplicationTest::WriteContent(const QString& relativePath, const QByteArray& text) {
    if (!std::exchange(ownsContent_, true)) LinkRealContent();
    QFile::remove(ContentPath(relativePath));  // or the write would follow a link to the real file
    ASSERT_TRUE(WriteFileAtomically(ContentPath(relativePath), text));
}

void ApplicationTest::LinkRealContent() {
    const QDir own(folder_.filePath("content"));
    // Both the listing and the link targets resolve against the current content folder, so the
    // switch to the new one comes last.
    for (const QString& path : ListContent({}, "*")) {
        own.mkpath(QFileInfo(path).path());
        QFile::link(ContentPath(path), own.filePath(path));
    }
    SetContentFolder(own.path());
}

void ApplicationTest::StartApplication(system_clock::time_point utc) {
    application_ = std::make_unique<Application>(
        ApplicationSettings{.ContentFolder = ownsContent_ ? folder_.filePath("content") : QString(),
                            .DataFolder = folder_.filePath("data")});
    Time::SetDeviceClock(utc);
    Random::Seed(1);
}

}  // namespace zovu::engine
