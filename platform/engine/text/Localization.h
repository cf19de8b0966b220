#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

struct Language {
    QString Code;
    /// In the language itself.
    QString Name;
    /// An icon.
    QString Flag;
    ZOVU_RECORD(Language, Code, Name, Flag)
};

/// The texts of `content/texts` in the languages of `content/settings/Languages.json`. The language is the player's
/// last choice, else the device's, else the first one. Code uses a `Term` rather than asking here.
class Localization : public QObject, public Singleton<Localization> {
    Q_OBJECT

public:
    /// A file with a fault is logged and skipped from the fault on.
    Localization();

    const std::vector<Language>& Languages() const { return languages_; }
    const Language& Current() const { return languages_[current_]; }

    /// For numbers and dates.
    QLocale Locale() const { return QLocale(Current().Code); }

    /// Switches at once and remembers the choice. An unknown code is ignored.
    void SetLanguage(const QString& code);

    bool Has(const QString& key) const { return texts_.contains(key); }

    /// An unknown key gives a warning, and itself.
    QString Translate(const QString& key) const;
    /// Into a language named by its code or its English name ("ru", "Russian"); an unknown one is the current.
    QString Translate(const QString& key, const QString& language) const;

signals:
    void LanguageChanged();

private:
    void LoadLanguages();
    void LoadTexts(const QString& file);
    bool Select(const QString& code);

    std::vector<Language> languages_{{.Code = "en", .Name = "English"}};
    std::size_t current_ = 0;
    /// One text for each language.
    QHash<QString, QStringList> texts_;
};

}  // namespace zovu::engine
