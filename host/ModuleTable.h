#pragma once

#include <QString>

class QLibrary;

// Which module file serves which wizard, and loading them.
namespace ModuleTable {

// The design's file name of the module of a wizard kind ("TEEvaluation.DLL"),
// empty for a kind without one.
QString FileNameOf(int wizardKind);

// The module of that design name from the program folder: "X.DLL" is the
// file "X.so", found without regard to case. Loaded on first use and never
// unloaded; null when there is no such file or it does not load.
QLibrary* Load(const QString& designName);

// An export of a loaded module, null when it has none.
template <class Fn>
Fn Resolve(QLibrary* module, const char* name);

} // namespace ModuleTable

#include <QLibrary>

template <class Fn>
Fn ModuleTable::Resolve(QLibrary* module, const char* name)
{
    return module ? reinterpret_cast<Fn>(module->resolve(name)) : nullptr;
}
