/*
 * Prints each data object's collected trace to standard output when the object is destroyed.
 */
#include "BizBase.h"

#include <iostream>

CBizBase::~CBizBase()
{
    // An object that traced nothing prints nothing, not even a blank line.
    if (!m_trace.empty())
        std::cout << m_trace << '\n';
}
