/*
 * Runs one game in its own process and talks to it line by line: Ask writes a command to its
 * standard input and reads one reply, and the taps, texts and waits are built on that. A wait that
 * runs out throws, so the test stops at the step that failed. The device's files lie in a
 * temporary folder that outlives the process, so Kill and then Start resume the same player.
 */
#include "tests/endtoend/games/GameProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace zovu::client {

GameProcess::GameProcess(const relay::RelayProcess& relay, QString playerName, const SandboxProcess* sandbox)
    : Name(std::move(playerName)), relayPort_(relay.Settings(relay::TransportProtocol::Udp).Port), sandbox_(sandbox) {
    // The folder is a member and already exists here. This store goes at the closing brace, so a
    // test can still change these values before Start.
    engine::Preferences saved = SavedData();
    saved.SetString("Sim.Demo.UIConnect.LastUsername", Name);
    saved.SetInt("Game_FirstLogin", 0);
    saved.SetInt("Menu_FirstSkinClaimed", 1);
    saved.SetInt("ReferralRequested", 1);
    // Today's gift is taken, on the date at which every driven run starts, so that the calendar does not open by
    // itself over what a test taps.
    saved.SetString("LastClaimDate", "2027-01-15T09:00:00");
    // Nor the pass: what its first tier gives is taken.
    saved.SetString("BattlePassProgress", R"({"battlePassID":"season-1","currentXP":0,"hasPremiumPass":false,)"
                                          R"("claimedRewardIDs":["free-1","premium-1"]})");
}

GameProcess::~GameProcess() {
    Kill();
    // An exception that unwinds past a local GameProcess gets here before gtest has recorded a
    // failure, hence the second condition. The log has to be printed now, since the temporary
    // folder goes with this object.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    QFile log(LogPath());
    if (log.open(QIODevice::ReadOnly)) std::printf("The log of %s:\n%s\n", qUtf8Printable(Name), log.readAll().data());
}

engine::Preferences GameProcess::SavedData() const {
    return engine::Preferences(folder_.filePath("zovu/preferences.json"));
}

engine::Preferences GameProcess::DeviceMemory() const {
    return engine::Preferences(folder_.filePath("zovu/device.json"));
}

engine::Preferences GameProcess::DeviceData() const {
    return engine::Preferences(folder_.filePath("zovu/device.json"));
}

void GameProcess::Start(const QString& diesAt) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder_.path());
    environment.insert("LC_ALL", Locale);
    environment.insert("ALSOFT_DRIVERS", "null");
    process_.setProcessEnvironment(environment);
    // Appending keeps the log of a killed run, so after a restart the file holds both runs.
    process_.setStandardErrorFile(LogPath(), QIODevice::Append);
    QStringList arguments{QString::number(relayPort_)};
    // The address is read anew at each start. Without a sandbox the game gets the port alone, and
    // `diesAt` is not passed on.
    if (sandbox_) arguments << sandbox_->Url() << sandbox_->CertificatePath() << diesAt;
    process_.start(QCoreApplication::applicationDirPath() + "/zovu-driven-game", arguments);
}

void GameProcess::AwaitDeath() {
    Await("its end", [this] { return process_.state() == QProcess::NotRunning; });
}

void GameProcess::Kill() {
    process_.kill();
    process_.waitForFinished();
}

void GameProcess::Quit() {
    // There is no sandbox that could tell the time.
    QStringList errors = Ask("errors").toStringList();
    errors.removeIf([](const QString& line) { return line.startsWith("[ServerTimeManager]"); });
    EXPECT_EQ(errors.join('\n').toStdString(), "");

    // The end of its input tells the game to end. Its errors had to be asked for before this,
    // while it could still answer.
    process_.closeWriteChannel();
    ASSERT_TRUE(relay::Await([this] { return process_.state() == QProcess::NotRunning; }));
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
}

QVariant GameProcess::Ask(const QString& command, const QVariantList& arguments) {
    process_.write(QJsonDocument::fromVariant(QVariantList{command} + arguments).toJson(QJsonDocument::Compact) + '\n');
    // The result goes unchecked: if no line has come, the reply parses to an empty array and the
    // throw below says "no answer". Watching the state spares the full wait when the game has
    // died.
    relay::Await([this] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; });

    const QJsonArray reply = QJsonDocument::fromJson(process_.readLine()).array();
    // A lone element is the answer, so [true] gives true; in a longer array the last element is
    // the reason for a failure.
    if (reply.size() == 1) return reply.first().toVariant();
    const QString reason = reply.isEmpty() ? "no answer" : reply.last().toString();
    throw std::runtime_error((Name + " was asked for " + command + ": " + reason).toStdString());
}

void GameProcess::Await(const QString& what, const std::function<bool()>& condition) {
    if (!relay::Await(condition)) throw std::runtime_error((Name + " waits in vain for " + what).toStdString());
}

void GameProcess::AwaitShown(const QString& item) {
    Await(item, [&] { return IsShown(item); });
}

void GameProcess::Tap(const QString& item) {
    Await(item, [&] { return Ask("tap", {item}).toBool(); });
}

void GameProcess::Type(const QString& field, const QString& text) {
    Tap(field);
    Ask("type", {text});
}

void GameProcess::PressKey(Qt::Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void GameProcess::AwaitMatch() {
    Await("the match", [this] { return Ask("isPlaying").toBool() && IsShown("joystick"); });
}

void GameProcess::AwaitTicks(int count) {
    // Counts from the tick at the call: at tick 500, a count of 30 waits for 530 or later, since
    // polling may skip ticks.
    const int end = Ask("tick").toInt() + count;
    Await("ticks", [&] { return Ask("tick").toInt() >= end; });
}

void GameProcess::LeaveMatch() {
    PressKey(Qt::Key_Escape);
    Tap("UIGameSettings/disconnectButton");
    AwaitShown("MenuManager");
    if (IsShown("AdOverlay")) Tap("AdOverlay/closeButton");
}

std::optional<QVector3D> GameProcess::PositionOf(const QString& playerName) {
    const QVariantList at = Ask("players").toMap().value(playerName).toList();
    if (at.isEmpty()) return std::nullopt;
    return QVector3D(at[0].toFloat(), at[1].toFloat(), at[2].toFloat());
}

void GameProcess::WalkTo(const QVector3D& point) {
    // The height is left out. Ask returns after the game's reply, so the command has been answered
    // before the first question whether it still walks.
    Ask("walk", {point.x(), point.z()});
    Await("its arrival", [this] { return !Ask("isWalking").toBool(); });
}

}  // namespace zovu::client
