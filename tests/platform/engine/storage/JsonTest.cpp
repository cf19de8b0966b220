/*
 * Reads and writes records as JSON in two manners: the default one, which forgives gaps in saved
 * data, and the strict one, which reports mistakes in content by file and field. Item, Chest and
 * Reply are sample records that cover inheritance, enums, optional values, containers, Qt types
 * and a different key style. One test demands that a text survives reading and writing unchanged,
 * the others what is forgiven and what is refused.
 */
#include <QColor>
#include <map>

#include <QVector3D>
#include <gmock/gmock.h>

#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Json.h"

namespace zovu::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 5 makes the number of a value differ from its place in the list, so mixing up the
// two would show.
enum class Rarity { Common, Rare = 5 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare)

struct Item {
    QString Name = "unnamed";
    Rarity Tier = Rarity::Common;
    std::uint8_t Count = 1;
    ZOVU_RECORD(Item, Name, Tier, Count)

    void Validate(const JsonReader& json) const {
        // Gives only the end of the message; the file, the field and "expected" are put before it,
        // as in "a.json: Count: expected at least 1".
        if (Count == 0) json.Require("Count").Fail("at least 1");
    }
};

// The inherited fields are written first, followed by its own in the order given to the macro.
struct Chest : Item {
    std::int64_t Cash = 0;
    float Weight = 0;
    std::optional<bool> Locked;
    std::vector<Item> Items;
    std::map<Rarity, std::array<int, 2>> Odds;
    QVector3D Position;
    QColor Tint = Qt::white;
    ZOVU_DERIVED_RECORD(Chest, Item, Cash, Weight, Locked, Items, Odds, Position, Tint)
};

struct Reply {
    // Turns the field UserIds into the key "user_ids", both ways of naming being tied to the
    // record's type.
    static constexpr KeyStyle kKeyStyle = KeyStyle::SnakeCase;
    QStringList UserIds;
    ZOVU_RECORD(Reply, UserIds)
};

TEST(JsonTest, RecordsRoundTripCompactlyInDeclaredOrderWithExactNumbers) {
    const QString text = R"({"Name":"Сундук \"1\"","Tier":5,"Count":2,"Cash":-9223372036854775807,"Weight":0.1,)"
                         R"("Locked":null,"Items":[{"Name":"[","Tier":0,"Count":1}],"Odds":{"5":[1,9]},)"
                         R"("Position":[1.0,2.5,-3.0],"Tint":"#ff800040"})";
    const auto chest = FromJson<Chest>(text);
    // A double cannot hold this number exactly, so it proves that whole numbers do not pass
    // through one.
    EXPECT_EQ(chest.Cash, INT64_MIN + 1);
    // The alpha stands last in the text, 40 in hexadecimal being 64. QColor's own eight-digit
    // names put it first.
    EXPECT_EQ(chest.Tint, QColor(255, 128, 0, 64));
    EXPECT_EQ(ToJson(chest).toStdString(), text.toStdString());
    EXPECT_EQ(ToJson(Reply{{"a"}}).toStdString(), R"({"user_ids":["a"]})");
}

TEST(JsonTest, SavesTolerateUnknownMissingAndNullFieldsButNotGarbage) {
    // Unknown fields are skipped, null leaves the default, a number may arrive as a string, and an
    // enum key may be a name although it is written as a number.
    const auto chest = FromJson<Chest>(R"({"Future":[1],"Name":null,"Cash":"42","Odds":{"Rare":[1,2]}})");
    EXPECT_EQ(chest.Name, "unnamed");
    EXPECT_EQ(chest.Cash, 42);
    EXPECT_EQ(chest.Odds.at(Rarity::Rare)[1], 2);

    // The numbers are too large for their fields: 9223372036854775808 is one above the greatest
    // 64-bit value, and 1e300 exceeds a float. The row of brackets tests very deep nesting, which
    // must end in an error and not in an exhausted stack.
    for (const QString& text : QStringList{"", "[]", "{", R"({"Cash":1e300})", R"({"Cash":9223372036854775808})",
                                           R"({"Weight":1e300})", R"({"Items":3})", QString(100'000, '[')}) {
        QString error;
        // The label is cut to 40 characters because the last text has 100,000.
        EXPECT_FALSE(TryFromJson<Chest>(text, &error)) << text.left(40).toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(JsonTest, ContentErrorsNameTheFileTheFieldAndWhatWasExpected) {
    // List positions count from 0, so Items[1] is the second item. Count is stored in 8 bits,
    // hence the limit of 255.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Items":[{},{"Count":300}]})", "a.json: Items[1].Count: expected a whole number from 0 to 255, found 300"},
        {R"({"Items":[{"Nme":""}]})", "a.json: Items[0].Nme: unknown field, expected one of Name, Tier, Count"},
        {R"({"Tier":"Epic"})", R"(a.json: Tier: expected one of Common, Rare, found "Epic")"},
        {R"({"Count":0})", "a.json: Count: expected at least 1"},
        {R"({"Position":[1,2]})", "a.json: Position: expected a list of 3"},
        {R"({"Tint":"red"})", "a.json: Tint: expected a colour"},
        {"{\n,}", "a.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { JsonReader::Parse(text, JsonMode::Strict, "a.json").As<Chest>(); },
                    ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    // The message names the path with its content folder, although the caller gave only the file's
    // name.
    EXPECT_THAT([] { LoadContent<Chest>("absent.json"); }, ThrowsMessage<JsonError>(HasSubstr("content/absent.json")));
}

}  // namespace
}  // namespace zovu::engine
