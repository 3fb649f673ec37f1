// Every node the game looks up in a layout (the manifest's `node` lines) is there, of its kind.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "layout_node_check.h"
#include "pack_fixture.h"

namespace assets_test {
namespace {

// A small layout with a panel, a button under it and two nodes of one name.
constexpr const char* kFixtureLayout = R"({
  "version": 1, "size": [100, 100],
  "children": [
    {"type": "panel", "name": "bg", "children": [
      {"type": "button", "name": "okButton", "children": [
        {"type": "sprite", "name": "banSp"}]},
      {"type": "sprite", "name": "twin"},
      {"type": "sprite", "name": "twin"}]}
  ]})";

// One manifest line and the exact text expected for it; label tells which row failed.
struct FaultCase {
    const char* label;
    NodeLine line;
    const char* fault;  // empty: the line holds
};

// The expected texts also pin the order of the checks: "bg//okButton" stops at its empty name
// before okButton is looked up, and "top/okButton" names only "top", the part walked so far. The
// empty path leaves two spaces in a row in its message, one from each side of the missing path.
TEST(LayoutNodeCheck, NamesTheLayoutPathAndKindOfEachFault) {
    const auto document = engine::parseLayout(kFixtureLayout);
    // Stops the test if the fixture itself does not parse, since the loop dereferences document.
    ASSERT_TRUE(document);
    const FaultCase cases[] = {
        {"top level", {"f.csb", "bg", "panel"}, ""},
        {"nested", {"f.csb", "bg/okButton/banSp", "sprite"}, ""},
        {"missing leaf",
         {"f.csb", "bg/cancelButton", "button"},
         "f.csb: bg/cancelButton (button): no node bg/cancelButton"},
        {"missing parent",
         {"f.csb", "top/okButton", "button"},
         "f.csb: top/okButton (button): no node top"},
        {"wrong kind",
         {"f.csb", "bg/okButton", "sprite"},
         "f.csb: bg/okButton (sprite): the node is a button"},
        {"unknown kind",
         {"f.csb", "bg", "Panel"},
         "f.csb: bg (Panel): no layout node kind is called Panel"},
        {"ambiguous",
         {"f.csb", "bg/twin", "sprite"},
         "f.csb: bg/twin (sprite): more than one node is called bg/twin"},
        {"empty name",
         {"f.csb", "bg//okButton", "button"},
         "f.csb: bg//okButton (button): the path has an empty name"},
        {"trailing slash",
         {"f.csb", "bg/", "panel"},
         "f.csb: bg/ (panel): the path has an empty name"},
        {"empty path", {"f.csb", "", "node"}, "f.csb:  (node): the path is empty"},
    };
    for (const FaultCase& c : cases) {
        EXPECT_EQ(nodeLineFault(*document, c.line), c.fault) << c.label;
    }
}

// Each `node` line of the manifest against the layout it names, which is a `layout` line too.
TEST(LayoutNodes, EveryNodeTheGameLooksUpIsInItsLayoutAsItsKind) {
    usePack();
    // words[0] is read below without a size test, so each entry has to hold at least one word.
    const auto manifest = readWordLines(readSourceFile("manifest.txt"));
    // Collected in a pass of their own, so a node line may stand before the layout line it belongs
    // to.
    std::set<std::string> layouts;
    for (const auto& words : manifest)
        if (words[0] == "layout" && words.size() == 2) layouts.insert(words[1]);

    std::set<std::string> checkedLayouts;
    std::map<std::string, std::optional<engine::LayoutDocument>> documents;
    for (const auto& words : manifest) {
        if (words[0] != "node") continue;
        // A malformed line is reported with its words and skipped, so the lines after it are still
        // checked.
        if (words.size() != 4) {
            std::string joined;
            for (const std::string& word : words) joined += " " + word;
            ADD_FAILURE() << "a node line needs a layout, a path and a kind:" << joined;
            continue;
        }
        const NodeLine line{words[1], words[2], words[3]};
        EXPECT_TRUE(layouts.count(line.layout))
            << line.layout << " has node lines but no layout line";
        // Each layout is read once: the level map alone has hundreds of node lines.
        auto [entry, first] = documents.try_emplace(line.layout);
        // first is true only for an entry just inserted. When reading or parsing fails, the entry
        // stays empty, so the fault is reported once, at the layout's first node line, and its
        // later lines are skipped by the test below.
        if (first) {
            const auto text = engine::FileSystem::instance().readText(line.layout);
            std::string error;
            if (text) entry->second = engine::parseLayout(*text, &error);
            if (!text) {
                ADD_FAILURE() << line.layout << ": not in the pack (" << line.path << ")";
            } else if (!entry->second) {
                ADD_FAILURE() << line.layout << ": " << error;
            }
        }
        if (!entry->second) continue;
        EXPECT_EQ(nodeLineFault(*entry->second, line), "");
        checkedLayouts.insert(line.layout);
    }
    // With no node lines in the manifest the loop would pass without checking anything; this
    // layout must have been reached.
    EXPECT_TRUE(checkedLayouts.count("LoadingScene.csb"));
}

}  // namespace
}  // namespace assets_test
