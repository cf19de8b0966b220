/*
 * Lists the languages and applies the player's choice. Choose does not touch the cells: they are
 * rebuilt when Localization signals the change, so a change made elsewhere moves the mark too.
 */
#include "client/shell/settings/UILanguageList.h"

#include "platform/engine/text/Localization.h"

namespace zovu::client {

using namespace engine;

void UILanguageList::Choose(const QString& code) {
    Localization::Instance().SetLanguage(code);
    Close();
}

void UILanguageList::OnCreate() {
    connect(&Localization::Instance(), &Localization::LanguageChanged, this, &UILanguageList::ShowLanguages);
    // The signal only tells of later changes, so the first list is built here.
    ShowLanguages();
}

void UILanguageList::ShowLanguages() {
    const Localization& localization = Localization::Instance();
    std::vector<LanguageCell> cells;
    for (const Language& language : localization.Languages()) {
        cells.push_back({language.Code, language.Name, language.Flag, language.Code == localization.Current().Code});
    }
    Languages().Assign(cells);
}

}  // namespace zovu::client

#include "moc_UILanguageList.cpp"
