#pragma once
// What a test hands to the library's worker, which runs until the process ends, is never
// torn down under it. Kept here, it stays reachable: the leak check knows it is kept on
// purpose, and reports what is really lost.

#include <vector>

namespace corvanta::test {

template <typename T>
T& keptForTheProcess(T* object)
{
    // (Never destroyed either: the leak check runs after the static destructors.)
    static auto* const kept = new std::vector<T*>;
    kept->push_back(object);
    return *object;
}

}  // namespace corvanta::test
