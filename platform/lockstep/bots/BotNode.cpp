/*
 * Turns content into the trees of nodes that bots run, and supplies the built-in nodes: branches,
 * junctions of conditions and blackboard lookups. A parameter becomes a literal, a blackboard
 * entry, a junction or a node named by its asset type; an action becomes a branch or a named node.
 * Reading recurses through nested parameters and actions. The finished nodes are shared as const
 * and take whatever varies from the context of each call.
 */
#include "platform/lockstep/bots/BotNode.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/AssetLoader.h"

namespace zovu::lockstep {
namespace {

struct Branch final : BotAction {
    BotParam<bool> If;
    BotActions Then;
    BotActions Else;

    void Run(const BotContext& context) const override { (If.Resolve(context) ? Then : Else).Run(context); }
};
ZOVU_FIELDS(Branch, If, Then, Else)

/// Looks at its conditions in order until one has the deciding value.
struct Junction final : BotDecision {
    std::vector<BotParam<bool>> Conditions;
    bool Deciding = false;
    bool AnswerIfFound = false;

    bool Evaluate(const BotContext& context) const override {
        const auto decides = [&](const BotParam<bool>& condition) { return condition.Resolve(context) == Deciding; };
        // "All" looks for a false condition and answers false if it finds one; "Any" looks for a
        // true one and answers true. "Not" looks for true in its single condition and answers
        // false. With an empty list nothing is found, so "All" gives true and "Any" gives false.
        return std::ranges::any_of(Conditions, decides) == AnswerIfFound;
    }
};

std::shared_ptr<const BotDecision> ReadJunction(std::string_view name, const ContentValue& operands) {
    auto junction = std::make_shared<Junction>();
    junction->Conditions =
        name == "Not" ? std::vector{operands.As<BotParam<bool>>()} : operands.As<std::vector<BotParam<bool>>>();
    junction->Deciding = name != "All";
    junction->AnswerIfFound = name == "Any";
    return junction;
}

template <class T>
struct BlackboardEntry final : BotFunction<T> {
    BotBlackboardKey Key;

    T Evaluate(const BotContext& context) const override {
        const auto& blackboard = context.Frame.Get<BotBlackboard>(context.Bot);
        if constexpr (std::is_same_v<T, FixedVector3>) {
            return blackboard.Vector(context.Frame, Key);
        } else if constexpr (std::is_same_v<T, bool>) {
            // The blackboard has no booleans of its own: a condition reads a number, and anything
            // but zero is true.
            return blackboard.Number(context.Frame, Key) != 0;
        } else {
            return blackboard.Number(context.Frame, Key);
        }
    }
};

template <class Node>
std::shared_ptr<const Node> ReadNode(const ContentValue& content, std::string_view expected) {
    // Text is a bare node name. An object must have exactly one member, whose key is the name and
    // whose value is the settings.
    if (!content.IsText() && content.Members().size() != 1) content.Fail(expected);
    const std::string name = content.IsText() ? content.As<std::string>() : content.Members().front().first;
    const AssetType* type = content.Scope().Loader->Schema().FindAssetType(name);
    const std::shared_ptr<ConfigAsset> created = type ? type->Create() : nullptr;
    // An unknown name and a node of the wrong kind both give null here, so they fail with the same
    // message.
    std::shared_ptr<const Node> node = std::dynamic_pointer_cast<const Node>(created);
    if (!node) content.Fail(expected);

    // `node` shares ownership with `created`, so settings written through the mutable pointer show
    // up in it. A bare name keeps the type's defaults.
    if (content.IsObject()) content[name].ReadInto(*type->Type, type->Object(*created));
    return node;
}

}  // namespace

template <class T>
void ReadContent(const ContentValue& content, BotParam<T>& param) {
    if (!content.IsObject() && (!content.IsText() || content.NamesNode())) return content.ReadInto(param.Literal);

    if (content.Has("Key")) {
        auto entry = std::make_shared<BlackboardEntry<T>>();
        content["Key"].ReadInto(entry->Key);
        param.Function = std::move(entry);
        return;
    }
    // These names have to be tried before `ReadNode`, which would look them up as asset types.
    if constexpr (std::is_same_v<T, bool>) {
        for (const std::string_view name : {"Not", "All", "Any"}) {
            if (!content.Has(name)) continue;
            content.ExpectKeys({name});
            param.Function = ReadJunction(name, content[name]);
            return;
        }
    }
    param.Function = ReadNode<BotFunction<T>>(content, "one bot decision or function of the right type");
}

// The template's body is visible only in this source file, so a parameter of another type needs
// its own line here to link.
template void ReadContent(const ContentValue&, BotParam<bool>&);
template void ReadContent(const ContentValue&, BotParam<Fixed64>&);
template void ReadContent(const ContentValue&, BotParam<FixedVector3>&);

void ReadContent(const ContentValue& content, BotActions& actions) {
    for (const ContentValue& item : content.Items()) {
        actions.Actions.push_back(item.Has("If") ? std::make_shared<Branch>(item.As<Branch>())
                                                 : ReadNode<BotAction>(item, "one bot action"));
    }
}

}  // namespace zovu::lockstep
