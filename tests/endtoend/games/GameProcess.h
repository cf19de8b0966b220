#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>
#include <optional>

#include <QVector3D>

#include "platform/engine/storage/Preferences.h"
#include "tests/endtoend/games/SandboxProcess.h"
#include "tests/online/RelayProcess.h"

namespace zovu::client {

/// One player's device: a data folder, and the real game in a process of its own, in real time, which the test works
/// through the interface. Whatever waits does so far beyond any need, and then throws. A failed test prints the log.
class GameProcess {
public:
    /// A returning player of that name. The game is not started yet. With a sandbox, the game's services are there,
    /// wherever it listens at each start.
    GameProcess(const relay::RelayProcess& relay, QString playerName, const SandboxProcess* sandbox = nullptr);
    ~GameProcess();

    /// What is set here is on the device once the returned store has gone. Only while the game does not run.
    engine::Preferences SavedData() const;
    /// What the device's own services keep, such as the store's open purchases. The same rules.
    engine::Preferences DeviceData() const;
    /// The device's own memory, such as the accounts that it is signed in with.
    engine::Preferences DeviceMemory() const;

    /// Does not wait, so that several games boot at once. A game that `diesAt` "upload-sent", "upload-answered" or
    /// "download-answered" kills itself there.
    void Start(const QString& diesAt = {});
    /// Without warning, like `kill -9`.
    void Kill();
    /// Until the game has ended by itself.
    void AwaitDeath();
    /// Expects a clean exit, and no error in the log of this run.
    void Quit();

    /// Any command of the `GameDriver`.
    QVariant Ask(const QString& command, const QVariantList& arguments = {});
    void Await(const QString& what, const std::function<bool()>& condition);

    bool IsShown(const QString& item) { return Ask("isShown", {item}).toBool(); }
    void AwaitShown(const QString& item);
    QString TextOf(const QString& item) { return Ask("text", {item}).toString(); }
    /// Waits for the item first.
    void Tap(const QString& item);
    void Type(const QString& field, const QString& text);
    void HoldKey(Qt::Key key) { Ask("key", {int{key}, true}); }
    void ReleaseKey(Qt::Key key) { Ask("key", {int{key}, false}); }
    void PressKey(Qt::Key key);

    /// Until the local character is there, the intro is over and the match is running.
    void AwaitMatch();
    void AwaitTicks(int count);
    /// Through the settings window and past the ad, if one comes; returns in the menu.
    void LeaveMatch();

    /// Where this game draws the character of the player of that name, if it does.
    std::optional<QVector3D> PositionOf(const QString& playerName);
    /// In a straight line, to within a metre on the ground plan.
    void WalkTo(const QVector3D& point);

    const QString Name;
    /// The device's, before Start.
    QString Locale = "C.UTF-8";

private:
    QString LogPath() const { return folder_.filePath("game.log"); }

    quint16 relayPort_;
    const SandboxProcess* sandbox_;
    QTemporaryDir folder_;
    QProcess process_;
};

}  // namespace zovu::client
