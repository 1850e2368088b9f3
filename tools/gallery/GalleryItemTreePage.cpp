// The item tree: the host's list of a section and a deeper tree of goals.
#include "GalleryBackdrop.h"
#include "GalleryRegistry.h"

#include "CItemTree.h"

#include <QLabel>

namespace {

QWidget* TreePage()
{
    auto* page = new GalleryBackdrop;

    auto* list = new CItemTree(page);
    // The same id, 21700, is passed to Create and then again as the notification id.
    list->Create(QStringLiteral("TL"), QRect(10, 10, 460, 500), page, 21700);
    list->SetFont(12, false, false, QStringLiteral("Tahoma"));
    list->SetTextColor(QColor(0, 64, 128));
    list->SetNotificationId(21700);
    // "(CREATE NEW)" is inserted first, so it stays the top root row above the people.
    list->InsertNode(CItemTree::RootMarker(), "(CREATE NEW)");
    const char* const people[] = {"Wright, Daniel - Annual review 2025 (Period from 01/01/2025 to 12/31/2025)",
                                  "Okafor, Grace - Probation review", "Lindqvist, Maja - Annual review 2025",
                                  "Brennan, Thomas - Mid-year check of the sales targets agreed in January"};
    // After the loop, selected points to the last person inserted. The array is not empty, so it
    // is never null when it is dereferenced.
    ItemTreeNode* selected = nullptr;
    for (const char* person : people)
        selected = list->InsertNode(CItemTree::RootMarker(), person);
    selected->selected = true;
    // This caption row is inserted after the people, and it is the only node whose kind is set, to
    // -1.
    ItemTreeNode* caption =
        list->InsertNode(CItemTree::RootMarker(), "Evaluations - Click on items to select or expand");
    caption->kind = -1;
    // This child goes under the selected person, and expanded is set so that the child row is
    // shown.
    list->InsertNode(selected, "Second key and kind are the owner's");
    selected->expanded = true;

    auto* goals = new CItemTree(page);
    goals->Create(QStringLiteral("TellomirTree"), QRect(490, 10, 300, 300), page, 21910);
    goals->SetFont(12, false, false, QStringLiteral("Tahoma"));
    goals->SetTextColor(QColor(0, 64, 128));
    // The goals tree nests three levels: the responsibilities root, three expanded items, and two
    // detail rows under each item.
    ItemTreeNode* responsibilities = goals->InsertNode(CItemTree::RootMarker(), "Responsibilities (100%)");
    responsibilities->expanded = true;
    const char* const items[] = {"Keep the customer documentation up to date (20%)",
                                 "Train the two new members of the support team in the first quarter (30%)",
                                 "Answer every support request within one working day (50%)"};
    for (const char* item : items) {
        ItemTreeNode* node = goals->InsertNode(responsibilities, item);
        node->expanded = true;
        goals->InsertNode(node, "Rating: 4 - Exceeds expectations");
        goals->InsertNode(node, "Accomplishments: the backlog was cleared by March");
    }
    // This last root node is inserted with no children and is left collapsed.
    goals->InsertNode(CItemTree::RootMarker(), "Goals for the next period (0%)");

    auto* note = new QLabel(QStringLiteral("Right: a narrow tree with wrapped rows and a scroll bar."), page);
    note->move(490, 320);
    note->adjustSize();
    return page;
}

// Registers the tab as "Item tree" through a static object, like the other pages.
GalleryPageRegistration registration(QStringLiteral("Item tree"), TreePage);

} // namespace
