/*
 * Opens the album by one path for both the button and its key; pressing again while it is open
 * does nothing, because `Show` returns early.
 */
#include "client/steal/collections/MemesCollectionsButtonView.h"

#include "client/shell/windows/WindowManager.h"
#include "client/steal/collections/MemesCollectionsWindowController.h"

namespace zovu::client {

void MemesCollectionsButtonView::OpenMemesCollectionsWindow() {
    Object().Require<MemesCollectionsWindowController>().Show();
}

void MemesCollectionsButtonView::OnUpdate() {
    if (WindowManager::WasShortcutPressed(Qt::Key_V)) OpenMemesCollectionsWindow();
}

}  // namespace zovu::client

#include "moc_MemesCollectionsButtonView.cpp"
