/*
 * Resolves terms into text in the chosen language, checks how faulty text files are reported, and
 * splits markup into styled spans. The fixture supplies two languages and one text whose
 * parameters change places between them. The markup tests compare the spans from ParseMarkup,
 * including the rule that tags inside a parameter's value stay plain characters.
 */
#include <gtest/gtest-spi.h>

#include "platform/engine/text/Localization.h"
#include "platform/engine/text/Markup.h"
#include "platform/engine/text/Term.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public ApplicationTest {
protected:
    LocalizationTest() : ApplicationTest(Content::Empty) {
        WriteContent("settings/Languages.json", R"([{"Code": "en"}, {"Code": "ru"}])");
        WriteContent("texts/A.json", R"({"Sold": {"en": "{NAME} for {PRICE}", "ru": "За {PRICE}: {NAME}"}})");
    }
};

TEST_F(LocalizationTest, FillsParametersInTheChosenLanguageWhichSurvivesARestart) {
    // The value looks like a parameter itself; it must appear as it is and not be filled in a
    // second time.
    const Term sold = Term("Sold").With("NAME", "{PRICE}");
    // The later value of PRICE wins. With leaves the term it is called on unchanged, which is why
    // sold can be used again below.
    EXPECT_EQ(sold.With("PRICE", 1).With("PRICE", 5).Text(), "{PRICE} for 5");
    // A parameter without a value stays visible in braces.
    EXPECT_EQ(Term("Sold").With("PRICE", 5).Text(), "{NAME} for 5");

    Localization::Instance().SetLanguage("ru");
    // An unknown language is ignored, so Russian is still the choice after the restart.
    Localization::Instance().SetLanguage("xx");
    RestartApplication();
    EXPECT_EQ(sold.With("PRICE", 5).Text(), "За 5: {PRICE}");
}

TEST_F(LocalizationTest, ReportsFaultyFilesAndMissingTexts) {
    // B repeats a key that A already has, C lacks the Russian text, and the parameter in D is
    // spelled differently in its two languages.
    WriteContent("texts/B.json", R"({"Sold": {"en": "", "ru": ""}})");
    WriteContent("texts/C.json", R"({"Half": {"en": "Only English"}})");
    WriteContent("texts/D.json", R"({"Typo": {"en": "{COUNT}", "ru": "{CONUT}"}})");
    EXPECT_TRUE(Localization::Instance().Has("Sold"));
    EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("B.json"), HasSubstr("C.json"), HasSubstr("D.json")));
    // A text without all its languages is rejected as a whole, so even its English half counts as
    // missing. Asking for it fails the running test, which the macro catches.
    EXPECT_NONFATAL_FAILURE(Term("Half").Text(), "There is no text 'Half'");
}

TEST(MarkupTest, NestsStylesAndKeepsWhatIsNoTag) {
    const std::vector<TextSpan> spans =
        ParseMarkup("<size=120%><#f00>a<color=white>b</color>c</size><sprite name=gem>");
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[1].Style.Color, Qt::white);
    // Closing the inner colour brings back the red around it. The size of 120% covers all three
    // letters and ends before the sprite.
    EXPECT_EQ(spans[2].Style.Color, Qt::red);
    EXPECT_EQ(spans[2].Style.Size, 1.2);
    EXPECT_EQ(spans[3].Icon, "gem");
    EXPECT_EQ(spans[3].Style.Size, 1);

    // A closing tag with nothing to close vanishes, whereas unknown tags and tags without a proper
    // value stay as text.
    EXPECT_EQ(StripMarkup("</color>1 < 2 <x> <size=%><color=><>"), "1 < 2 <x> <size=%><color=><>");
}

TEST_F(LocalizationTest, LinksCoverTheirTextAndNeverComeFromAPlayersText) {
    // Links nest: after the inner one closes, "d" belongs to "chat" again. A link without a target
    // stays as text, and its closing tag is dropped.
    const std::vector<TextSpan> spans = ParseMarkup("a<link=chat>b<link=x>c</link>d</link>e<link=>f</link>");
    std::vector<std::pair<QString, QString>> links;
    for (const TextSpan& span : spans) links.emplace_back(span.Text, span.Link);
    EXPECT_THAT(links, ElementsAre(std::pair{"a", ""}, std::pair{"b", "chat"}, std::pair{"c", "x"},
                                   std::pair{"d", "chat"}, std::pair{"e<link=>f", ""}));

    const Term name = Term::Rich("{NAME}").With("NAME", "<link=https://evil.test>me</link>");
    // Parsing the finished markup must give no link, because the tag came from a value and not
    // from the template.
    for (const TextSpan& span : ParseMarkup(name.Markup())) EXPECT_EQ(span.Link, "");
    EXPECT_EQ(name.Text(), "<link=https://evil.test>me</link>");
}

}  // namespace
}  // namespace zovu::engine
