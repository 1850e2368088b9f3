#pragma once

#include <memory>

// A link in the chain of handlers over one table: each operation first goes
// to the inner handler.
class CTableHandler
{
public:
    explicit CTableHandler(CTableHandler* inner = nullptr) : m_inner(inner) {}
    CTableHandler(const CTableHandler&) = delete;
    CTableHandler& operator=(const CTableHandler&) = delete;

    virtual bool dump() { return m_inner ? m_inner->dump() : true; }
    virtual bool save() { return m_inner ? m_inner->save() : true; }
    virtual bool load() { return m_inner ? m_inner->load() : true; }
    virtual bool validate() { return m_inner ? m_inner->validate() : true; }
    virtual ~CTableHandler() = default;

private:
    std::unique_ptr<CTableHandler> m_inner;
};
