/*
 * Joins a game's package id to the store address and has the system shell open it.
 */
#include "client/reward/windows/limits/GameItemView.h"

#include <QUrl>

#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

GameItemView::GameItemView(GameInfo game, QString storePageUrl, QObject* parent)
    : QObject(parent), game_(std::move(game)), storePageUrl_(std::move(storePageUrl)) {}

// The id "a.b&c" becomes "a.b%26c", so its text cannot start a query parameter of its own.
QString GameItemView::StorePageAddress() const {
    return storePageUrl_ + QString::fromLatin1(QUrl::toPercentEncoding(game_.BundleId)) + "&referrer=admin";
}

void GameItemView::Install() const {
    services::SystemShell::Instance().OpenUrl(StorePageAddress());
}

}  // namespace zovu::client::reward::windows

#include "moc_GameItemView.cpp"
