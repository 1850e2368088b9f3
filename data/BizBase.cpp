#include "BizBase.h"

#include <iostream>

CBizBase::~CBizBase() noexcept(false)
{
    if (!m_trace.empty())
        std::cout << m_trace << '\n';
}
