/*
 * Hides the window first and then reports the player's closing.
 */
#include "client/steal/lock/StealBlockAdWindowView.h"

namespace zovu::client {

void StealBlockAdWindowView::Close() {
    Hide();
    emit OnWindowClosed();
}

}  // namespace zovu::client

#include "moc_StealBlockAdWindowView.cpp"
