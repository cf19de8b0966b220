#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Clock.h"

namespace zovu::engine {

class Scheduler;
class World;

struct ApplicationSettings {
    /// Empty: the folder "content" beside the executable.
    QString ContentFolder;

    /// Where this player's files are kept. Empty: "zovu" in the user's data folder.
    QString DataFolder;
};

/// One run of the game: its clock, its world, its coroutines and its single instances. There is one at a time, and
/// nothing outlives it, so a test that makes its own starts clean. It provides the `Preferences`.
class Application : public QObject {
    Q_OBJECT

public:
    explicit Application(ApplicationSettings settings = {});

    /// Quits, destroys the world, then the single instances, newest first.
    ~Application() override;

    /// Runs one frame: FrameStarted, starts, updates, UpdatesFinished (tweens), coroutines, starts again, late
    /// updates, destruction, FrameEnded.
    void Step(double realSeconds);

    /// The single instance of a type, default-constructed on first use. An abstract type must have been provided.
    template <class T>
    T& Get() {
        if (T* instance = Find<T>()) return *instance;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            FailNotProvided(typeid(T));
        }
    }

    /// The single instance, or null when there is none yet.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindInstance(typeid(T)));
    }

    /// Makes the single instance of T, as an `Implementation`: `Provide<Store, LocalStore>(catalog)`. An earlier one
    /// is no longer found, but lives on for those who hold it.
    template <class T, class Implementation = T, class... Args>
    Implementation& Provide(Args&&... args) {
        auto* instance = new Implementation(std::forward<Args>(args)...);
        AddInstance({typeid(T), instance, [](void* owned) { delete static_cast<Implementation*>(owned); }},
                    static_cast<T*>(instance));
        return *instance;
    }

    /// The folder exists; subfolders are the caller's business.
    QString DataPath(const QString& relativePath = {}) const;

    bool IsPaused() const { return paused_; }
    bool HasFocus() const { return focused_; }
    bool IsQuitting() const { return quitting_; }

    /// The window reports these two. Pausing only tells the listeners: frames go on as long as Step is called.
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    void Quit();

    World& GetWorld() const { return *world_; }
    Scheduler& GetScheduler() const { return *scheduler_; }

signals:
    void FrameStarted();
    void UpdatesFinished();
    void FrameEnded();
    void PauseChanged(bool paused);
    void FocusChanged(bool focused);
    void Quitting();

private:
    friend struct Time;

    struct OwnedInstance {
        std::type_index Type;
        void* Instance;
        void (*Delete)(void*);
    };

    [[noreturn]] static void FailNotProvided(const std::type_info& type);
    void* FindInstance(std::type_index type) const;
    void AddInstance(OwnedInstance owned, void* asType);
    void DestroyNewestInstance();

    ApplicationSettings settings_;
    Clock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unordered_map<std::type_index, void*> instances_;
    std::vector<OwnedInstance> ownedInstances_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitting_ = false;
};

/// The running application.
Application& App();

/// The running application, or null before it starts and after it has gone.
Application* RunningApp();

/// Gives a class `Instance()`, its single instance in the running application.
template <class T>
struct Singleton {
    static T& Instance() { return App().Get<T>(); }
};

}  // namespace zovu::engine
