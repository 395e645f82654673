#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Value.h"

namespace rt {

// The kinds of value a plug-in method can take and give, as the boundary passes them: a 32-bit
// integer, a string, or an object of a runtime class.
enum class ParameterKind { Integer, String, Object };

struct DeclaredType {
    ParameterKind kind = ParameterKind::Integer;
    std::string name;  // as written in the declaration, e.g. "TextEncoding"
    // Same kind and, for objects, the same class; names compare without case.
    bool sameAs(const DeclaredType& other) const;
};

struct ParameterDeclaration {
    std::string name;
    DeclaredType type;
    std::optional<Value> defaultValue;  // nil is an empty Value
};

// A method's declaration text, parsed: "Name(a As String, n As Integer = 76) As String".
// Keywords, type names and nil are read without case; blanks may stand around every token.
class MethodDeclaration {
  public:
    // Raises UnsupportedFormatException, naming the fault, for text that is not a declaration,
    // a type the boundary cannot pass, or a default value that does not suit its parameter.
    static MethodDeclaration parse(std::string_view text);

    const std::string& name() const { return name_; }
    const std::vector<ParameterDeclaration>& parameters() const { return parameters_; }
    const std::optional<DeclaredType>& result() const { return result_; }  // none: a subroutine

    // Whether a caller that declares `other` may call this method: same name without case,
    // same parameter types in order and the same result. Parameter names and defaults differ
    // freely.
    bool matches(const MethodDeclaration& other) const;

  private:
    std::string name_;
    std::vector<ParameterDeclaration> parameters_;
    std::optional<DeclaredType> result_;
};

// ASCII letters compare without case, as names do everywhere in the runtime.
bool SameName(std::string_view a, std::string_view b);

}  // namespace rt
