#!/usr/bin/env python3
"""Checks that a shared orbel exports everything its public headers declare.

Clang lists the declarations of the umbrella header (every public header) with their
mangled names; a function or static member that the headers declare without defining
it inline, and every class's type information and virtual table, must be exported
by the shared library whenever the library defines it at all (the same objects as a
static archive show what it defines). Prints what is missing and exits with 1.

  CheckExports.py --clang CLANG --nm NM --include DIR --archive LIB.a --shared LIB.so
"""
import argparse
import json
import re
import subprocess
import sys

FUNCTION_KINDS = {"FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl",
                  "CXXConversionDecl"}
SKIPPED_KINDS = {"FunctionTemplateDecl", "ClassTemplatePartialSpecializationDecl"}


def declarations(clang, include):
    """The mangled names of the out-of-line functions and variables, and the qualified
    names of the classes, that the public headers declare in namespace orbel."""
    dump = subprocess.run(
        [clang, "-x", "c++", "-std=c++20", "-DORBEL_SHARED", "-I", include, "-fsyntax-only",
         "-Xclang", "-ast-dump=json", "-Xclang", "-ast-dump-filter=orbel", "-"],
        input='#include "orbel/orbel.h"\n', capture_output=True, text=True, check=True).stdout
    decoder = json.JSONDecoder()
    nodes, position = [], 0
    while True:
        while position < len(dump) and dump[position].isspace():
            position += 1
        if position >= len(dump):
            break
        node, position = decoder.raw_decode(dump, position)
        nodes.append(node)

    functions, classes = set(), set()

    def walk(node, scope, in_template):
        kind = node.get("kind")
        if kind in SKIPPED_KINDS or node.get("isImplicit"):
            return
        inner = node.get("inner", [])
        name = node.get("name", "")
        if kind in FUNCTION_KINDS and "mangledName" in node and not in_template:
            defined_here = any(child.get("kind") == "CompoundStmt" for child in inner)
            if not (defined_here or node.get("inline") or node.get("constexpr")
                    or node.get("explicitlyDefaulted") or node.get("explicitlyDeleted")
                    or node.get("pure")):
                functions.add(node["mangledName"])
            return
        if kind == "VarDecl" and "mangledName" in node and not in_template:
            if not (node.get("inline") or node.get("constexpr") or node.get("init")):
                functions.add(node["mangledName"])
        if kind == "ClassTemplateDecl":
            # The pattern is not a class of its own; its explicit instantiations are.
            for child in inner:
                if child.get("kind") == "ClassTemplateSpecializationDecl":
                    walk(child, scope, False)
            return
        if kind == "NamespaceDecl":
            scope = scope + [name]
        elif kind in ("CXXRecordDecl", "ClassTemplateSpecializationDecl") and name:
            if node.get("completeDefinition") and not in_template:
                classes.add("::".join(scope + [name]))
            scope = scope + [name]
        for child in inner:
            walk(child, scope, in_template)

    for node in nodes:
        walk(node, [], False)
    return functions, classes


def symbols(nm, library, dynamic):
    """The defined global symbols of library, mangled and demangled."""
    options = ["--defined-only", "--extern-only"] + (["-D"] if dynamic else [])
    mangled = subprocess.run([nm] + options + ["--format=posix", library],
                             capture_output=True, text=True, check=True).stdout
    demangled = subprocess.run([nm, "-C"] + options + ["--format=posix", library],
                               capture_output=True, text=True, check=True).stdout
    return names_of(mangled), {name for name in names_of(demangled)
                               if name.startswith(("typeinfo for ", "vtable for "))}


def names_of(listing):
    """The names of a POSIX-format nm listing: "<name> <type> <value> [<size>]" lines
    (a demangled name may hold spaces), and "<member>:" lines for archive members."""
    names = set()
    for line in listing.splitlines():
        match = re.match(r"^(.*) [A-Za-z] [0-9a-fA-F]+( [0-9a-fA-F]+)?$", line)
        if match:
            names.add(match.group(1))
    return names


def main():
    parser = argparse.ArgumentParser()
    for option in ("--clang", "--nm", "--include", "--archive", "--shared"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()

    functions, classes = declarations(args.clang, args.include)
    defined, defined_classes = symbols(args.nm, args.archive, False)
    exported, exported_classes = symbols(args.nm, args.shared, True)

    missing = sorted(name for name in functions if name in defined and name not in exported)
    for qualified in sorted(classes):
        for prefix in ("typeinfo for ", "vtable for "):
            if prefix + qualified in defined_classes and prefix + qualified not in exported_classes:
                missing.append(prefix + qualified)
    checked = len([name for name in functions if name in defined])
    print(f"{checked} functions and {len(classes)} classes of the public headers checked")
    if missing:
        demangle = subprocess.run(["c++filt"], input="\n".join(missing), capture_output=True,
                                  text=True).stdout.splitlines()
        print("defined by the library but not exported (mark them ORBEL_API):")
        for name in demangle or missing:
            print("  " + name)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
