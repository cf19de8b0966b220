#pragma once

#include <QImage>
#include <QObject>

namespace zovu::client::reward::windows {

/// One of the maker's other games, as the ad-limit window offers it.
struct GameInfo {
    QString Code;
    QString Name;
    /// The store's package id, from the server.
    QString BundleId;
    /// Null when the game has no usable cached image.
    QImage Icon;
};

/// One other game in the ad-limit window: its icon, or the default icon when it has none, its name, and an install
/// button that opens its store page.
class GameItemView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QImage Icon READ Icon CONSTANT)
    Q_PROPERTY(bool HasIcon READ HasIcon CONSTANT)

public:
    /// `storePageUrl` is the store's app-details address up to and with "?id=".
    GameItemView(GameInfo game, QString storePageUrl, QObject* parent = nullptr);

    const GameInfo& Game() const { return game_; }
    QString Name() const { return game_.Name; }
    QImage Icon() const { return game_.Icon; }
    bool HasIcon() const { return !game_.Icon.isNull(); }

    /// The store page of the game: the package id is the server's text, so it goes in as a query value, encoded.
    QString StorePageAddress() const;
    Q_INVOKABLE void Install() const;

private:
    GameInfo game_;
    QString storePageUrl_;
};

}  // namespace zovu::client::reward::windows
