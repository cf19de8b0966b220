/*
 * Leaving the screen ends the connection through ConnectionManager; nothing is granted or
 * reported.
 */
#include "client/views/results/EmptyLoseScreen.h"

#include "client/session/ConnectionManager.h"

namespace zovu::client {

void EmptyLoseScreen::Leave() const {
    ConnectionManager::Disconnect();
}

}  // namespace zovu::client

#include "moc_EmptyLoseScreen.cpp"
