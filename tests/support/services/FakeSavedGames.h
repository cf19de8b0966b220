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
        return Answer(SavedGame{Error.isEmpty() ? Games[name] : QByteArray(), Error});
    }

    engine::Task<QString> Commit(QString name, QByteArray bytes) override {
        ++Commits;
        if (Error.isEmpty()) Games[name] = bytes;
        return Answer(Error);
    }

    std::map<QString, QByteArray> Games;
    /// While it is set, every request fails.
    QString Error;

    int Reads = 0;
    int Commits = 0;

private:
    FakeSignIn session_;
};

}  // namespace zovu::services
