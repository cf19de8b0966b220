/*
 * Manages the lifetime of the one running application, its frame sequence and its registry of
 * single instances. The registry has two parts: a map that finds the current instance of a type,
 * and a list in order of creation that owns them all. Construction publishes the application
 * before building its parts, and destruction withdraws it only after they are gone.
 */
#include "platform/engine/core/Application.h"

#include <QDir>
#include <stdexcept>
#include <utility>

#include "platform/engine/async/Scheduler.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/TypeName.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::engine {
namespace {

Application* running = nullptr;

}  // namespace

Application& App() {
    if (!running) throw std::logic_error("No Application is running");
    return *running;
}

Application* RunningApp() {
    return running;
}

Application::Application(ApplicationSettings settings) : settings_(std::move(settings)) {
    if (running) throw std::logic_error("Another Application is still running");
    // Set this early so that App() already works for whatever the rest of the constructor runs.
    running = this;

    SetContentFolder(settings_.ContentFolder);
    if (settings_.DataFolder.isEmpty()) settings_.DataFolder = DefaultDataFolder();
    QDir().mkpath(settings_.DataFolder);

    scheduler_ = std::make_unique<Scheduler>();
    world_ = std::make_unique<World>();
    // Needs the data folder, which is chosen and created above.
    Provide<Preferences>(DataPath("preferences.json"));
}

Application::~Application() {
    Quit();

    // Whatever is destroyed may start a coroutine, or make an object or an instance, on its way out.
    while (true) {
        // Each round removes one instance and then cleans up again, so what its destructor started
        // is gone before the next older instance is destroyed. The second StopAll catches
        // coroutines started while the world was being cleared.
        scheduler_->StopAll();
        world_->Clear();
        scheduler_->StopAll();
        if (ownedInstances_.empty()) break;
        DestroyNewestInstance();
    }
    world_.reset();
    SetContentFolder({});
    running = nullptr;
}

void Application::Step(double realSeconds) {
    Time::Advance(realSeconds);
    emit FrameStarted();
    world_->RunUpdates();
    emit UpdatesFinished();
    scheduler_->ResumeDue();
    world_->RunLateUpdates();
    world_->DeleteDestroyed();
    emit FrameEnded();
}

QString Application::DataPath(const QString& relativePath) const {
    return QDir(settings_.DataFolder).filePath(relativePath);
}

void Application::SetPaused(bool paused) {
    // The exchange returns the old value, so the signal is sent only on a change, and listeners
    // already see the new state.
    if (std::exchange(paused_, paused) != paused) emit PauseChanged(paused);
}

void Application::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) != focused) emit FocusChanged(focused);
}

void Application::Quit() {
    // The destructor calls this too; the flag keeps Quitting from being sent twice.
    if (!std::exchange(quitting_, true)) emit Quitting();
}

void Application::FailNotProvided(const std::type_info& type) {
    throw std::logic_error("The application was given no " + TypeName(type).toStdString());
}

void* Application::FindInstance(std::type_index type) const {
    const auto found = instances_.find(type);
    return found == instances_.end() ? nullptr : found->second;
}

void Application::AddInstance(OwnedInstance owned, void* asType) {
    // The map keeps the pointer converted to the requested type, which can differ from the address
    // that Delete needs. Providing a type again replaces this entry, while the earlier instance
    // stays in the list until shutdown.
    instances_[owned.Type] = asType;
    ownedInstances_.push_back(owned);
}

void Application::DestroyNewestInstance() {
    const OwnedInstance newest = ownedInstances_.back();
    ownedInstances_.pop_back();
    // Erasing the map entry comes second, so the instance can still be found while its destructor
    // runs.
    newest.Delete(newest.Instance);
    instances_.erase(newest.Type);
}

}  // namespace zovu::engine

#include "moc_Application.cpp"
