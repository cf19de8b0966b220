/*
 * Puts the view on the UI's loading layer.
 */
#include "client/shell/loading/LoadingScreen.h"

namespace zovu::client {

LoadingScreen::LoadingScreen() : View(engine::UiLayer::Loading) {}

}  // namespace zovu::client

#include "moc_LoadingScreen.cpp"
