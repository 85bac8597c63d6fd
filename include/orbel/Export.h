// ORBEL_API marks the library's public classes and functions.
//
// A static build (the default) needs no marking. A shared build is compiled with
// hidden visibility, and ORBEL_API exports what the public headers declare: the
// build of the library defines ORBEL_BUILDING and ORBEL_SHARED, and users of the
// shared library get ORBEL_SHARED from the package (CMake or pkg-config).
#pragma once

#if !defined(ORBEL_SHARED)
#define ORBEL_API
#elif defined(_WIN32)
#if defined(ORBEL_BUILDING)
#define ORBEL_API __declspec(dllexport)
#else
#define ORBEL_API __declspec(dllimport)
#endif
#else
#define ORBEL_API __attribute__((visibility("default")))
#endif

// ORBEL_TEMPLATE_API marks a class template whose instantiations appear in exported
// names (the rules of Nullable<TimeSpan> are defined in the library): a shared build
// for ELF platforms gives such types default visibility, or the names that use them
// would stay hidden. Windows, which exports explicit instantiations, needs nothing.
#if defined(ORBEL_SHARED) && !defined(_WIN32)
#define ORBEL_TEMPLATE_API __attribute__((visibility("default")))
#else
#define ORBEL_TEMPLATE_API
#endif
