#include "platform/engine/text/Term.h"

#include <algorithm>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Markup.h"

namespace zovu::engine {

Term::Term() = default;

Term::Term(QString key) : key_(std::move(key)) {}

Term Term::Literal(const QString& text) {
    return Rich(EscapeMarkup(text));
}

Term Term::Rich(QString markup) {
    Term term;
    term.markup_ = std::move(markup);
    return term;
}

Term Term::From(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Term>() ? value.value<Term>() : Literal(value.toString());
}

Term Term::With(const QString& name, const QString& value) const {
    return With(name, Literal(value));
}

Term Term::With(const QString& name, std::int64_t value) const {
    return With(name, Rich(QString::number(value)));
}

Term Term::With(const QString& name, Term value) const {
    Term term = *this;
    std::erase_if(term.parameters_, [&](const Parameter& parameter) { return parameter.Name == name; });
    term.parameters_.push_back({name, std::move(value)});
    return term;
}

QString Term::Markup() const {
    return Markup({});
}

QString Term::Markup(const QString& language) const {
    auto& texts = Localization::Instance();
    const QString pattern =
        !key_.isEmpty() ? (language.isEmpty() ? texts.Translate(key_) : texts.Translate(key_, language)) : markup_;
    if (parameters_.empty()) return pattern;

    // One pass over the pattern, so that braces inside a value are never taken for a parameter.
    QString markup;
    for (QStringView rest = pattern; !rest.isEmpty();) {
        const qsizetype end = rest.front() == u'{' ? rest.indexOf(u'}') : -1;
        const auto parameter = std::ranges::find_if(parameters_, [&](const Parameter& candidate) {
            return end > 0 && candidate.Name == rest.sliced(1, end - 1);
        });
        if (parameter != parameters_.end()) {
            markup += parameter->Value.Markup(language);
            rest = rest.sliced(end + 1);
        } else {
            markup += rest.front();
            rest = rest.sliced(1);
        }
    }
    return markup;
}

QString Term::Text() const {
    return StripMarkup(Markup());
}

QString Term::TextIn(const QString& language) const {
    return StripMarkup(Markup(language));
}

bool Term::operator==(const Term& other) const = default;

void ReadJson(const JsonReader& json, Term& term) {
    term = Term(QString::fromStdString(json.String()));
    if (!term.Key().isEmpty() && !Localization::Instance().Has(term.Key())) json.Fail("a key of content/texts");
}

}  // namespace zovu::engine
