// Boost.URL compiled into this library (the distribution ships its headers only).
#include <boost/url/src.hpp>
