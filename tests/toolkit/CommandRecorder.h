#pragma once

#include "CommandEvent.h"

#include <QWidget>

#include <cstdint>
#include <vector>

// A window that keeps every command message it receives, in order.
class CommandRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    std::vector<std::uint32_t> commands;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == CommandEvent::eventType()) {
            commands.push_back(static_cast<CommandEvent*>(e)->value());
            return true;
        }
        return QWidget::event(e);
    }
};
