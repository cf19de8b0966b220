#include "platform/engine/text/Localization.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/text/MissingContent.h"

namespace zovu::engine {
namespace {

const QString kLanguagesFile = QStringLiteral("settings/Languages.json");
const QString kLanguageKey = QStringLiteral("Language");

QSet<QString> ParametersOf(const QString& text) {
    static const QRegularExpression parameter(R"(\{\w+\})");
    QSet<QString> names;
    if (!text.contains(u'{')) return names;
    for (const QRegularExpressionMatch& match : parameter.globalMatch(text)) names.insert(match.captured());
    return names;
}

template <class Load>
void LogFaults(Load load) {
    try {
        load();
    } catch (const JsonError& error) {
        Log::Error("[Localization] {}", error.what());
    }
}

}  // namespace

Localization::Localization() {
    LogFaults([this] { LoadLanguages(); });
    for (const QString& file : ListContent("texts")) LogFaults([&] { LoadTexts(file); });
    if (!Select(App().Get<Preferences>().GetString(kLanguageKey))) Select(QLocale().name().section(u'_', 0, 0));
}

void Localization::SetLanguage(const QString& code) {
    if (code == Current().Code || !Select(code)) return;
    auto& preferences = App().Get<Preferences>();
    preferences.SetString(kLanguageKey, code);
    preferences.Save();
    emit LanguageChanged();
}

QString Localization::Translate(const QString& key) const {
    const auto found = texts_.constFind(key);
    if (found != texts_.constEnd()) return found->at(static_cast<qsizetype>(current_));
    WarnMissingContent("text", key);
    return key;
}

QString Localization::Translate(const QString& key, const QString& language) const {
    const auto named = std::ranges::find_if(languages_, [&](const Language& candidate) {
        return candidate.Code == language ||
               QLocale::languageToString(QLocale(candidate.Code).language()).compare(language, Qt::CaseInsensitive) ==
                   0;
    });
    const auto found = texts_.constFind(key);
    if (named == languages_.end() || found == texts_.constEnd()) return Translate(key);
    return found->at(named - languages_.begin());
}

void Localization::LoadLanguages() {
    if (!QFile::exists(ContentPath(kLanguagesFile))) return;
    const JsonReader json = ParseContent(kLanguagesFile);
    if (json.Elements().empty()) json.Fail("at least one language");
    languages_ = json.As<std::vector<Language>>();
}

void Localization::LoadTexts(const QString& file) {
    for (const JsonReader& entry : ParseContent(file).Fields()) {
        const QString key = QString::fromStdString(std::string(entry.Key()));
        if (Has(key)) entry.Fail("a key that no other file has");

        QStringList texts;
        for (const Language& language : languages_) {
            const JsonReader text = entry.Require(language.Code.toStdString());
            texts.push_back(text.As<QString>());
            if (ParametersOf(texts.back()) != ParametersOf(texts.front())) {
                text.Fail("the same parameters in every language");
            }
        }
        texts_.insert(key, texts);
    }
}

bool Localization::Select(const QString& code) {
    const auto found = std::ranges::find(languages_, code, &Language::Code);
    if (found == languages_.end()) return false;
    current_ = found - languages_.begin();
    return true;
}

}  // namespace zovu::engine

#include "moc_Localization.cpp"
