#pragma once

#include <string>

// Diagnostic root of every data class: collects a trace of what the object did
// and writes it to standard output when the object goes away.
class CBizBase
{
public:
    CBizBase() = default;
    CBizBase(const CBizBase&) : m_trace() {}
    CBizBase& operator=(const CBizBase&) { return *this; }
    virtual ~CBizBase();

    void trace(const std::string& text) { m_trace += text; }
    const std::string& traceText() const { return m_trace; }

private:
    std::string m_trace;
};
