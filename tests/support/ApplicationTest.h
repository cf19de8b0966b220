#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"

namespace zovu::engine {

/// A fresh application on a stepped clock, with an empty data folder, a fixed seed and a captured log. Its wall clock
/// starts at noon UTC on 15 January 2027.
class ApplicationTest : public testing::Test {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

protected:
    enum class Content { Real, Empty };

    explicit ApplicationTest(Content content = Content::Real);
    ~ApplicationTest() override;

    /// Each frame also delivers Qt's pending events.
    void Step(int frames = 1);
    void Advance(double seconds);

    /// Steps until the condition holds, and returns false if it has not within the time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double maxSeconds = 30);

    /// Quits, and starts another application on the same data folder at the same wall time.
    virtual void RestartApplication();

    /// Adds or replaces a content file for this test alone.
    void WriteContent(const QString& relativePath, const QByteArray& text);

    LogCapture log_;

private:
    void LinkRealContent();
    void StartApplication(std::chrono::system_clock::time_point utc);

    bool ownsContent_;
    QTemporaryDir folder_;
    std::unique_ptr<Application> application_;
};

}  // namespace zovu::engine
