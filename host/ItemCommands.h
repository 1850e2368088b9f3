#pragma once

#include <string>

class QWidget;

// The checks, questions and answers of deleting and printing an item of the
// list. Each returns false when a check refused the item.

// True when the list should be rebuilt: the question was asked, whatever
// the answer.
bool DeleteItem(QWidget* owner, int kind, const std::string& id, const std::string& secondKey);

bool PrintItem(QWidget* mainView, int kind, const std::string& id);
