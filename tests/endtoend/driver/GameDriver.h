#pragma once

#include <QSocketNotifier>
#include <QVariant>

#include <QVector3D>

#include "platform/engine/async/Task.h"
#include "platform/engine/core/ErrorWatch.h"

namespace zovu::client {

/// Hands and eyes inside the running game. Each line of the standard input is a JSON list of a command and its
/// arguments, and is answered between two frames by a line `[result]`, or by `[null, "why not"]`. The game quits when
/// the input ends.
class GameDriver : public QObject {
public:
    GameDriver();

private:
    using Command = std::function<QVariant(const QVariantList& arguments)>;

    void AddScreenCommands();
    void AddMatchCommands();
    void AddStealCommands();
    void AddDeviceCommands();

    void ReadInput();
    void Answer(QVariantList request);
    engine::Task<> WalkTo(QVector3D point);
    engine::Task<> ReadCloud();

    std::map<QString, Command> commands_;
    QSocketNotifier input_;
    QByteArray unread_;
    engine::ErrorWatch errors_;
    engine::Task<> walk_;
    engine::Task<> readCloud_;
    std::optional<int> cloudCoins_;
};

}  // namespace zovu::client
