#include "platform/engine/text/Markup.h"

#include <algorithm>

namespace zovu::engine {
namespace {

constexpr double kMinSize = 0.1;
constexpr double kMaxSize = 4;

class MarkupParser {
public:
    std::vector<TextSpan> Parse(QStringView markup) {
        while (!markup.isEmpty()) {
            const qsizetype end = markup.front() == u'<' ? markup.indexOf(u'>') : -1;
            if (end > 0 && ApplyTag(markup.sliced(1, end - 1))) {
                markup = markup.sliced(end + 1);
            } else {
                pending_ += markup.front();
                markup = markup.sliced(1);
            }
        }
        EndSpan();
        return std::move(spans_);
    }

private:
    bool ApplyTag(QStringView tag) {
        if (tag.startsWith(u'#')) return OpenColor(tag);
        if (tag.startsWith(u"color=")) return OpenColor(ValueOf(tag));
        if (tag.startsWith(u"size=")) return OpenSize(ValueOf(tag));
        if (tag.startsWith(u"sprite name=")) return AddIcon(ValueOf(tag));
        if (tag.startsWith(u"link=")) return OpenLink(ValueOf(tag));
        if (tag == u"/link") return Close(links_);
        if (tag == u"/color") return Close(colors_);
        if (tag == u"/size") return Close(sizes_);
        if (tag == u"b" || tag == u"/b") return SetBold(tag == u"b");
        return false;
    }

    static QStringView ValueOf(QStringView tag) { return tag.sliced(tag.indexOf(u'=') + 1); }

    bool OpenColor(QStringView name) {
        const QColor color = QColor::fromString(name);
        if (!color.isValid()) return false;
        EndSpan();
        colors_.push_back(color);
        return true;
    }

    bool OpenSize(QStringView value) {
        const int percent = value.endsWith(u'%') ? value.chopped(1).toInt() : 0;
        if (percent <= 0) return false;
        EndSpan();
        sizes_.push_back(std::clamp(percent / 100.0, kMinSize, kMaxSize));
        return true;
    }

    bool OpenLink(QStringView id) {
        if (id.isEmpty()) return false;
        EndSpan();
        links_.push_back(id.toString());
        return true;
    }

    bool AddIcon(QStringView name) {
        EndSpan();
        spans_.push_back({.Icon = name.toString(), .Style = Style(), .Link = links_.back()});
        return true;
    }

    bool SetBold(bool bold) {
        EndSpan();
        bold_ = bold;
        return true;
    }

    template <class T>
    bool Close(std::vector<T>& open) {
        EndSpan();
        if (open.size() > 1) open.pop_back();
        return true;
    }

    void EndSpan() {
        if (pending_.isEmpty()) return;
        spans_.push_back(
            {.Text = pending_.replace("&lt;", "<").replace("&amp;", "&"), .Style = Style(), .Link = links_.back()});
        pending_.clear();
    }

    TextStyle Style() const { return {colors_.back(), sizes_.back(), bold_}; }

    std::vector<TextSpan> spans_;
    QString pending_;
    std::vector<QColor> colors_{QColor()};
    std::vector<double> sizes_{1};
    std::vector<QString> links_{QString()};
    bool bold_ = false;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(const QString& markup) {
    return MarkupParser().Parse(markup);
}

QString EscapeMarkup(QString text) {
    return text.replace(u'&', "&amp;").replace(u'<', "&lt;");
}

QString StripMarkup(const QString& markup) {
    QString text;
    for (const TextSpan& span : ParseMarkup(markup)) text += span.Text;
    return text;
}

}  // namespace zovu::engine
