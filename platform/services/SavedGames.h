#pragma once

#include "platform/engine/async/Task.h"
#include "platform/engine/core/Application.h"

namespace zovu::services {

class SignIn;

struct SavedGame {
    /// Empty when nothing was ever saved under the name.
    QByteArray Bytes;
    /// Not empty when the service could not be asked: then nothing is known about the saved game.
    QString Error;
    /// The service's clock when it answered, in UTC ticks; 0 when it did not say.
    std::int64_t ServerTicks = 0;
};

/// Named saved games, kept by the game services for the account that is signed in to them.
class SavedGames : public QObject, public engine::Singleton<SavedGames> {
public:
    /// The game services have a sign-in of their own, apart from the application's SignIn.
    virtual SignIn& Session() = 0;

    virtual engine::Task<SavedGame> Read(QString name) = 0;

    /// Gives the reason of a failure, or else an empty text.
    virtual engine::Task<QString> Commit(QString name, QByteArray bytes) = 0;

    /// The reason that `Commit` gives when the account has no room left for the bytes; what it kept stays.
    static constexpr const char* kFull = "SavedGamesFull";
};

}  // namespace zovu::services
