#pragma once

#include <map>

#include "platform/services/SavedGames.h"
#include "tests/support/services/Fake.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::services {

class FakeSavedGames : public Fake<SavedGames, FakeSavedGames> {
public:
    FakeSignIn& Session() override { return session_; }

    engine::Task<SavedGame> Read(QString name) override {
        ++Reads;
        return Answer(
            SavedGame{Error.isEmpty() ? Games[name] : QByteArray(), Error, Error.isEmpty() ? ServerTicks : 0});
    }

    engine::Task<QString> Commit(QString name, QByteArray bytes) override {
        ++Commits;
        const QString error = Error.isEmpty() ? CommitError : Error;
        if (error.isEmpty()) Games[name] = bytes;
        return Answer(error);
    }

    std::map<QString, QByteArray> Games;
    /// While it is set, every request fails.
    QString Error;
    /// While it is set, every commit fails.
    QString CommitError;
    /// The service's clock as its answers give it; 0 says nothing.
    std::int64_t ServerTicks = 0;

    int Reads = 0;
    int Commits = 0;

private:
    FakeSignIn session_;
};

}  // namespace zovu::services
