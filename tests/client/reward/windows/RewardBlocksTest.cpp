/*
 * Checks the parts that the reward windows are built from, without starting the game: money
 * formatting and parsing, currency lookup, a group of buttons with one selection, and the fitting
 * of a grid. The tests build each part by hand and compare plain results. Where signals matter, a
 * spy is attached before the first action and emptied as it is read, so each count covers only the
 * steps since the last reading.
 */
#include <QSignalSpy>

#include <gmock/gmock.h>

#include "client/reward/windows/blocks/ButtonGroup.h"
#include "client/reward/windows/blocks/CurrencyConfig.h"
#include "client/reward/windows/blocks/DynamicGridResizer.h"
#include "platform/engine/text/Localization.h"
#include "tests/support/ApplicationTest.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

class RewardBlocksTest : public ApplicationTest {};

// The defaults give the usual dollar, sign first with two decimals. The exchange-rate fields keep
// the defaults of CurrencySO, which FormatBaseUnit() below turns into one unit with two decimals.
CurrencySO Dollar(bool before = true, int decimals = 2) {
    CurrencySO currency;
    currency.id = "usd-asset";
    currency.code = "USD";
    currency.symbol = "$";
    currency.symbolBefore = before;
    currency.decimalPlaces = decimals;
    return currency;
}

TEST_F(RewardBlocksTest, AmountsAreCutToTheirDecimalsAndWrittenWithTheLanguagesSeparator) {
    EXPECT_EQ(Dollar().FormatAmount(12.349f), "$12.34");
    EXPECT_EQ(Dollar(false).FormatAmount(12.349f), "12.34$");
    EXPECT_EQ(Dollar(true, 0).FormatAmount(12.9f), "$12");
    // Digits are cut by rounding down, not toward zero: -0.001 is -0.1 hundredths, which goes down
    // to -1 and is written -0.01. By the same rule 12.349 is 1234.9 hundredths, cut to 1234.
    EXPECT_EQ(Dollar().FormatAmount(-0.001f), "$-0.01") << "toward minus infinity";
    CurrencySO rouble = Dollar(false);
    rouble.symbol = "₽";
    rouble.baseUnitMultiplier = 10;
    rouble.exRateDecimalPlaces = 0;
    // The base unit follows exRateDecimalPlaces and not decimalPlaces, which is still 2 here;
    // otherwise this would read 10.00₽.
    EXPECT_EQ(rouble.FormatBaseUnit(), "10₽");
    // From here on amounts are written with a comma, while ParseDecimal() takes either separator,
    // though only one in a number. It also refuses "inf", which common number parsers accept.
    Localization::Instance().SetLanguage("ru");
    EXPECT_EQ(Dollar().FormatAmount(12.349f), "$12,34");
    EXPECT_EQ(Dollar().FormatBaseUnit(), "$1,00");
    EXPECT_EQ(ParseDecimal("12,5"), 12.5);
    EXPECT_EQ(ParseDecimal("12.5"), 12.5);
    EXPECT_EQ(ParseDecimal("inf"), std::nullopt);
    EXPECT_EQ(ParseDecimal("1,2,3"), std::nullopt);
}

TEST_F(RewardBlocksTest, CurrenciesAreFoundByCodeOrIdInAnyCase) {
    CurrencyConfig config;
    config.availableCurrencies = {Dollar()};
    // Comparing addresses shows that the lookup returns the stored entry and not a copy, so the
    // pointer is good only as long as the config's list stays unchanged.
    EXPECT_EQ(config.GetCurrencyByCode("usd"), &config.availableCurrencies[0]);
    EXPECT_EQ(config.GetCurrencyById("USD-ASSET"), &config.availableCurrencies[0]);
    EXPECT_EQ(config.GetCurrencyByCode(""), nullptr);
    EXPECT_EQ(config.GetCurrencyByCode("EUR"), nullptr);
    EXPECT_EQ(CurrencyConfig{}.GetCurrencyByCode("USD"), nullptr);
    EXPECT_EQ(config.GetAllCurrencies().size(), 1u);
}

TEST_F(RewardBlocksTest, AGroupKeepsOneSelectedAndAnnouncesEachNewSelectionOnce) {
    ButtonGroup group;
    QSignalSpy announced(&group, &ButtonGroup::OnButtonSelected);
    group.CreateButtons({});
    EXPECT_TRUE(group.Buttons().empty());
    EXPECT_EQ(group.GetSelectedButton(), nullptr);
    EXPECT_EQ(announced.count(), 0);

    // CreateButtons() selects the first button itself and announces it, which is why one signal
    // arrives without a click. takeFirst() then empties the spy, so the later counts start from
    // zero.
    group.CreateButtons({{"RUB", "RUB", {}}, {"USD", "USD", {}}, {"EUR", "", {}}});
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.takeFirst().at(0).toString(), "RUB");
    EXPECT_EQ(group.SelectedButtonID(), "RUB");
    group.Buttons()[0]->Click();
    EXPECT_EQ(announced.count(), 0) << "the selected button again raises nothing";
    group.SelectButtonById("usd");
    EXPECT_EQ(group.SelectedButtonID(), "RUB") << "ids are matched exactly";
    group.Buttons()[1]->Click();
    EXPECT_EQ(announced.takeFirst().at(0).toString(), "USD");
    for (const SelectableButton* button : group.Buttons()) {
        const bool selected = button->ID() == "USD";
        EXPECT_EQ(button->IsSelected(), selected) << button->ID().toStdString();
        EXPECT_EQ(button->IsHighlightShown(), selected);
        EXPECT_EQ(button->BackgroundColor(),
                  selected ? button->selectedBackgroundColor : button->normalBackgroundColor);
    }
    EXPECT_EQ(group.Buttons()[2]->GetText(), "") << "an empty label leaves the text as it was";

    // Clearing drops the selection without a signal, so a listener does not hear that nothing is
    // selected any more.
    group.ClearButtons();
    EXPECT_EQ(group.SelectedButtonID(), "");
    EXPECT_EQ(announced.count(), 0);

    // A free-standing button selects itself, announces itself, and never deselects.
    SelectableButton alone;
    alone.Initialize("solo", nullptr);
    QSignalSpy own(&alone, &SelectableButton::OnButtonSelected);
    // With no group to hold back the repeat, both clicks are announced, while the group above
    // stayed silent on the second.
    alone.Click();
    alone.Click();
    EXPECT_TRUE(alone.IsSelected());
    EXPECT_EQ(own.count(), 2);
}

TEST_F(RewardBlocksTest, TheGridTakesTheFewestColumnsWhoseRowsFit) {
    DynamicGridResizer grid;  // padding 10, spacing 10, cells of at most 100, 100 columns
    struct Case {
        int Children;
        QSizeF Container;
        DynamicGridResizer::Layout Expected;
    };
    // For six cells in 320 by 500, the padding leaves 300 by 480. One column needs 6 * 100 + 5 *
    // 10 = 650 in height, too much; two columns make three rows, 3 * 100 + 2 * 10 = 320, which
    // fits. The cells could be (300 - 10) / 2 = 145 wide but are held to 100.
    const Case cases[] = {
        {6, {320, 500}, {2, 100}},   {1, {320, 500}, {1, 100}},
        {6, {110, 500}, {2, 40}},     // a narrow container: (90 - 10) / 2
        {6, {320, 30}, {1, 100}},     // even six columns are too tall: one column of the largest cell
        {4, {200, 100}, {4, 37.5f}},  // (180 - 30) / 4
        {3, {0, 0}, {1, 0}},          // no size yet: the cell is raised to 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.Fit(c.Children, c.Container), c.Expected) << c.Children << " in " << c.Container.width();
    }
    // Three is a column count that the later fit does not give, so an update that wrongly did its
    // work with no cells would show.
    grid.SetColumns(3);
    grid.Update(0, {320, 500});
    EXPECT_EQ(grid.Columns(), 3) << "no cells, nothing happens";
    grid.Update(6, {320, 500});
    EXPECT_EQ(grid.Columns(), 2);
    EXPECT_EQ(grid.CellSize(), 100);
}

}  // namespace
}  // namespace zovu::client::reward::windows
