/*
 * Tests that page descriptions written with CPageDescriptionWriter read back through
 * ParsePageDescription into a PageNodeList. The parsed list holds each node's caption, item, page
 * id, guid and parent index. Node builds the text of one node with the writer, and Parsed reads a
 * whole text from the first node name. ExpectNodes then checks the fields in list order. The cases
 * cover how sibling and child names are derived, which pages an evaluation offers, the order
 * nested nodes are read in, and robustness: any text, however malformed or deep, gives a list
 * rather than a failure.
 */
#include "EvaluationPageDescription.h"
#include "EvaluationRecordSet.h"
#include "PageDescriptionWriter.h"
#include "PageNodeList.h"
#include "ParsePageDescription.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads from CPageDescriptionWriter::FirstNodeName with -1 as the starting parent, so top-level
// nodes come back with parent -1, as every expectation below shows.
PageNodeList Parsed(const std::string& text)
{
    PageNodeList nodes;
    ParsePageDescription(text, CPageDescriptionWriter::FirstNodeName, -1, nodes);
    return nodes;
}

std::string Node(const std::string& name, const std::string& caption, int item, int page,
                 const std::string& children = "", const std::string& guid = "")
{
    std::ostringstream out;
    CPageDescriptionWriter writer(out);
    writer.OpenNode(name);
    writer.WriteNodeParts(caption, guid, item, page);
    // Children are written after the node's own parts and before its closing tag, so they nest
    // inside it; an empty string gives a leaf.
    out << children;
    writer.CloseNode(name);
    return out.str();
}

struct Expected {
    std::string name;
    int item;
    int pageId;
    int parent;
};

// Compares name, item, page id and parent position by position; guids are checked separately by
// the tests that care.
void ExpectNodes(const PageNodeList& nodes, const std::vector<Expected>& expected)
{
    // ASSERT, not EXPECT, so a wrong count ends the test before the loop indexes past the end of
    // either list.
    ASSERT_EQ(nodes.count(), static_cast<int>(expected.size()));
    for (int i = 0; i < nodes.count(); ++i) {
        SCOPED_TRACE("node " + std::to_string(i));
        EXPECT_EQ(nodes[i].name, expected[static_cast<size_t>(i)].name);
        EXPECT_EQ(nodes[i].item, expected[static_cast<size_t>(i)].item);
        EXPECT_EQ(nodes[i].pageId, expected[static_cast<size_t>(i)].pageId);
        EXPECT_EQ(nodes[i].parent, expected[static_cast<size_t>(i)].parent);
    }
}

} // namespace

TEST(PageDescription, NodeNamesFollowTheCharacterSet)
{
    // The last character is stepped to the next one in the character set, so '9' is followed by
    // ':' rather than by "10".
    EXPECT_EQ(CPageDescriptionWriter::NextSiblingName("Node_1"), "Node_2");
    EXPECT_EQ(CPageDescriptionWriter::NextSiblingName("Node_9"), "Node_:");
    EXPECT_EQ(CPageDescriptionWriter::NextSiblingName("Node_3_1"), "Node_3_2");
    // A first child takes its parent's name plus "_1".
    EXPECT_EQ(CPageDescriptionWriter::FirstChildName("Node_3"), "Node_3_1");
    // An empty name and a name ending in the highest character both give an empty name, the signal
    // that no sibling exists.
    EXPECT_EQ(CPageDescriptionWriter::NextSiblingName(""), "");
    EXPECT_EQ(CPageDescriptionWriter::NextSiblingName("Node_\xFF"), "") << "no character follows the last one";
}

TEST(PageDescription, EvaluationWithoutTitleOffersTheFirstThreePages)
{
    EvaluationRecordSet evaluation;
    // Without a title only three pages are listed; every node has an empty guid and item 0.
    EXPECT_EQ(DescribeEvaluationPages(evaluation),
              "<Node_1><Name>Choose Person</Name><Guid></Guid><Item>0</Item><WizPage>21010</WizPage></Node_1>"
              "<Node_2><Name>Choose Evaluation Dates</Name><Guid></Guid><Item>0</Item><WizPage>21015</WizPage>"
              "</Node_2>"
              "<Node_3><Name>Title</Name><Guid></Guid><Item>0</Item><WizPage>21000</WizPage></Node_3>");
}

TEST(PageDescription, EvaluationWithTitleOffersAllNinePagesAndReadsBack)
{
    EvaluationRecordSet evaluation;
    evaluation.title = "Review";
    const std::string text = DescribeEvaluationPages(evaluation);
    // The last node's text is 8 + 19 + 13 + 14 + 24 + 9 = 87 characters (open tag, Name, Guid,
    // Item, WizPage, close tag), so this compares exactly the final node.
    EXPECT_EQ(text.substr(text.size() - 87),
              "<Node_9><Name>Finish</Name><Guid></Guid><Item>0</Item><WizPage>21907</WizPage></Node_9>");
    const PageNodeList nodes = Parsed(text);
    // Pages that share a WizPage id (21900, 21906) are told apart only by their item, 0 or 1.
    ExpectNodes(nodes, {{"Choose Person", 0, 21010, -1},
                        {"Choose Evaluation Dates", 0, 21015, -1},
                        {"Title", 0, 21000, -1},
                        {"Responsibilities", 0, 21900, -1},
                        {"Goals for Next Period", 1, 21900, -1},
                        {"Strengths", 0, 21906, -1},
                        {"Areas Needing Improvement", 1, 21906, -1},
                        {"Additional Comments", 0, 21909, -1},
                        {"Finish", 0, 21907, -1}});
    for (int i = 0; i < nodes.count(); ++i)
        EXPECT_EQ(nodes[i].guid, "");

    // The chosen section by its index; none outside the list.
    EXPECT_EQ(nodes.chosen(4).pageId, 21900);
    EXPECT_EQ(nodes.chosen(4).item, 1);
    // -1 is below the list and 9 is one past its last index (nine nodes); both give a node with
    // zero ids and an empty guid.
    for (int outside : {-1, 9, 1000}) {
        const PageNode none = nodes.chosen(outside);
        EXPECT_EQ(none.pageId, 0);
        EXPECT_EQ(none.item, 0);
        EXPECT_EQ(none.guid, "");
    }
}

TEST(PageDescription, ChildrenAreReadAfterTheSiblingsOfTheirParent)
{
    // Node_1 has two leaf children; Node_2 has one child, which has a child of its own carrying a
    // guid; Node_3 has none.
    const std::string text =
        Node("Node_1", "One", 0, 1, Node("Node_1_1", "One.One", 0, 11) + Node("Node_1_2", "One.Two", 1, 12)) +
        Node("Node_2", "Two", 0, 2,
             Node("Node_2_1", "Two.One", 0, 21, Node("Node_2_1_1", "Two.One.One", 0, 211, "", "{G}"))) +
        Node("Node_3", "Three", 0, 3);
    const PageNodeList nodes = Parsed(text);
    // The three top-level nodes come first. Node_2's subtree follows, and Node_1's children come
    // last. Each parent is the index of the parent within this list: Two.One is at 3 under index
    // 1, and Two.One.One is at 4 under index 3.
    ExpectNodes(nodes, {{"One", 0, 1, -1},
                        {"Two", 0, 2, -1},
                        {"Three", 0, 3, -1},
                        {"Two.One", 0, 21, 1},
                        {"Two.One.One", 0, 211, 3},
                        {"One.One", 0, 11, 0},
                        {"One.Two", 1, 12, 0}});
    // Index 4 is Two.One.One, the only node written with a guid.
    EXPECT_EQ(nodes[4].guid, "{G}");
}

TEST(PageDescription, TenthSiblingIsFoundByTheSameRule)
{
    // The ten names are made by stepping NextSiblingName from the first name, so the tenth is
    // "Node_:".
    std::string text;
    std::string name = CPageDescriptionWriter::FirstNodeName;
    for (int i = 1; i <= 10; ++i) {
        text += Node(name, "Page " + std::to_string(i), 0, i);
        name = CPageDescriptionWriter::NextSiblingName(name);
    }
    EXPECT_NE(text.find("<Node_:>"), std::string::npos);
    const PageNodeList nodes = Parsed(text);
    ASSERT_EQ(nodes.count(), 10);
    EXPECT_EQ(nodes[9].name, "Page 10");
    EXPECT_EQ(nodes[9].pageId, 10);
}

TEST(PageDescription, CaptionsAreNotEscaped)
{
    // The caption runs to the first closing Name tag, whatever it holds.
    EXPECT_EQ(Parsed(Node("Node_1", "A <Name> inside", 0, 5))[0].name, "A <Name> inside");
    // A caption holding a closing Name tag is cut there and "Right" is lost. The page id is still
    // read, as 5.
    const PageNode cut = Parsed(Node("Node_1", "Left</Name>Right", 0, 5))[0];
    EXPECT_EQ(cut.name, "Left");
    EXPECT_EQ(cut.pageId, 5);
}

TEST(PageDescription, AnyTextIsReadWithoutFailing)
{
    // Each case gives the expected node count and the name, item and page of the first node.
    struct Case {
        const char* what;
        std::string text;
        int count;
        std::string firstName;
        int firstItem;
        int firstPage;
    };
    // Tagged children two hundred deep, and names alone five thousand deep:
    // the text holds every child name, so every level is looked for.
    std::string deep = "<Name>bottom</Name>";
    std::string deepName = "Node_1";
    for (int i = 1; i < 200; ++i)
        deepName += "_1";
    // Wraps the bottom caption from the innermost name outward, removing one "_1" per level, until
    // "Node_1" is the outermost tag.
    for (std::string name = deepName; name.size() >= 6; name.resize(name.size() - 2)) {
        deep = "<" + name + ">" + deep + "</" + name + ">";
        // Stops after wrapping with "Node_1"; another resize would leave a name shorter than
        // "Node_".
        if (name.size() == 6)
            break;
    }
    std::string chain = "Node_1";
    for (int i = 1; i < 5000; ++i)
        chain += "_1";
    // Mentions "Node_" followed by every character from 1 to 255, separated by blanks, with no
    // tags.
    std::string everyName;
    for (int c = 1; c < 256; ++c)
        everyName += std::string("Node_") + static_cast<char>(c) + " ";
    // Every case yields at least one node: with no usable tags the first node is still listed,
    // with an empty caption and zero numbers.
    const std::vector<Case> cases{
        {"empty", "", 1, "", 0, 0},
        {"no tags", "just some text", 1, "", 0, 0},
        {"opening tag only", "<Node_1><Name>X</Name>", 1, "", 0, 0},
        {"closing tag first", "</Node_1><Node_1><Name>X</Name>", 1, "", 0, 0},
        {"parts without ends", "<Node_1><Name>X<Item>4<WizPage>7</Node_1>", 1, "", 0, 0},
        {"numbers as the C library reads them",
         "<Node_1><Item>  -12abc</Item><WizPage>+21900x</WizPage></Node_1>", 1, "", -12, 21900},
        {"numbers too big for an int", "<Node_1><Item>99999999999999999999</Item><WizPage>-99999999999</WizPage></Node_1>",
         1, "", INT_MAX, INT_MIN},
        {"not a number", "<Node_1><Item>x1</Item><WizPage></WizPage></Node_1>", 1, "", 0, 0},
        {"tags inside a caption", "<Node_1><Name><Node_2></Name></Node_1>", 2, "<Node_2>", 0, 0},
        {"every sibling name mentioned", everyName, 207, "", 0, 0},
        {"tagged two hundred deep", deep, 200, "bottom", 0, 0}, // every level reads the one caption
        {"names five thousand deep", chain, 5000, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PageNodeList nodes = Parsed(c.text);
        ASSERT_EQ(nodes.count(), c.count);
        EXPECT_EQ(nodes[0].name, c.firstName);
        EXPECT_EQ(nodes[0].item, c.firstItem);
        EXPECT_EQ(nodes[0].pageId, c.firstPage);
    }
    // The deepest node has every other one above it.
    const PageNodeList nested = Parsed(deep);
    EXPECT_EQ(nested[nested.count() - 1].name, "bottom");
    // Each level holds a single child, so the deepest node's parent is the node just before it in
    // the list.
    EXPECT_EQ(nested[nested.count() - 1].parent, nested.count() - 2);
}
