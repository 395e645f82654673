/*
 * Turns the text of a method declaration, such as "Foo(n As Integer = -5) As String", into a name,
 * typed parameters and an optional result, and compares two such declarations. Parsing is a single
 * pass: parse asks a reader for one token after another, and the reader's position never moves
 * back. The first mismatch throws, so a caller never receives a half-read declaration. Names,
 * keywords and types are all compared through SameName, without regard to letter case.
 */
#include "runtime/plugin_host/MethodDeclaration.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "runtime/core/Exceptions.h"

namespace rt {
namespace {

// The cast matters here and below: the character functions are undefined for a negative char.
bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentifierPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Holds only a view, so the text must outlive the reader. The token methods skip blanks first,
// which lets callers ignore spacing.
class DeclarationReader {
  public:
    explicit DeclarationReader(std::string_view text) : text_(text) {}

    // The offset is where reading stopped, not always where the fault begins: a word is consumed
    // before it is judged, so "F(a As Widget)" reports 13, just past the type.
    [[noreturn]] void fail(const std::string& what) const {
        throw UnsupportedFormatException("declaration \"" + std::string(text_) + "\": " + what +
                                         " at offset " + std::to_string(pos_));
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool atEnd() {
        skipBlanks();
        return pos_ == text_.size();
    }
    // Consumes the character only on a match, so a false lets the caller try something else at the
    // same place.
    bool accept(char c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!accept(c))
            fail(std::string("expected \"") + c + "\"");
    }
    bool peekIdentifier() {
        skipBlanks();
        return pos_ < text_.size() && IsIdentifierStart(text_[pos_]);
    }
    std::string identifier(const char* what) {
        if (!peekIdentifier())
            fail(std::string("expected ") + what);
        size_t start = pos_;
        while (pos_ < text_.size() && IsIdentifierPart(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }
    void keyword(const char* word) {
        if (!SameName(identifier(word), word))
            fail(std::string("expected \"") + word + "\"");
    }

    // Keeps the name as it was spelled. Two names share the Object kind, so the kind alone does
    // not tell them apart.
    DeclaredType type() {
        std::string name = identifier("a type name");
        if (SameName(name, "Integer"))
            return {ParameterKind::Integer, name};
        if (SameName(name, "String"))
            return {ParameterKind::String, name};
        if (SameName(name, "TextEncoding") || SameName(name, "Object"))
            return {ParameterKind::Object, name};
        fail("the type " + name + " cannot pass the plug-in boundary");
    }

    // The form of the value is chosen by its first character, then held against the parameter's
    // type, which must therefore be read beforehand.
    Value defaultValue(const DeclaredType& type) {
        skipBlanks();
        if (peekIdentifier()) {
            if (!SameName(identifier("a value"), "nil"))
                fail("a default value must be a number, a quoted text or nil");
            if (type.kind == ParameterKind::Integer)
                fail("an Integer parameter cannot default to nil");
            return Value();
        }
        if (accept('"')) {
            // There is no escape: the next quote ends the text, and "" gives an empty one.
            size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] != '"') ++pos_;
            if (pos_ == text_.size())
                fail("unterminated text");
            std::string_view literal = text_.substr(start, pos_ - start);
            ++pos_;
            if (type.kind != ParameterKind::String)
                fail("only a String parameter can default to a text");
            return Value(String(literal));
        }
        size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-')
            ++pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        int32_t number = 0;
        // A lone minus or no digits at all is an error here, and so is 2147483648, one above the
        // int32_t range.
        auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, number);
        if (error != std::errc() || end != text_.data() + pos_)
            fail("expected a default value that fits an Integer");
        if (type.kind != ParameterKind::Integer)
            fail("only an Integer parameter can default to a number");
        return Value(number);
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Equal lengths, checked above, keep the index inside b.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// For Object kinds the names must agree too, so TextEncoding does not equal Object.
bool DeclaredType::sameAs(const DeclaredType& other) const {
    return kind == other.kind && (kind != ParameterKind::Object || SameName(name, other.name));
}

MethodDeclaration MethodDeclaration::parse(std::string_view text) {
    DeclarationReader reader(text);
    MethodDeclaration declaration;
    declaration.name_ = reader.identifier("the method's name");
    reader.expect('(');
    // An empty list is settled here. Otherwise each comma demands another parameter, so "(a As
    // Integer,)" fails at the closing bracket.
    if (!reader.accept(')')) {
        do {
            ParameterDeclaration parameter;
            parameter.name = reader.identifier("a parameter name");
            reader.keyword("As");
            parameter.type = reader.type();
            if (reader.accept('='))
                parameter.defaultValue = reader.defaultValue(parameter.type);
            declaration.parameters_.push_back(std::move(parameter));
        } while (reader.accept(','));
        reader.expect(')');
    }
    // Anything left must be a result type. Without one result_ stays empty, which matches tells
    // apart from every declared result.
    if (!reader.atEnd()) {
        reader.keyword("As");
        declaration.result_ = reader.type();
    }
    if (!reader.atEnd())
        reader.fail("unexpected text after the declaration");
    return declaration;
}

// Parameter names and default values play no part: "F(a As Integer)" matches "f(b As Integer =
// 3)". Comparing the counts and the presence of a result first makes the later accesses to other
// valid.
bool MethodDeclaration::matches(const MethodDeclaration& other) const {
    if (!SameName(name_, other.name_) || parameters_.size() != other.parameters_.size() ||
        result_.has_value() != other.result_.has_value())
        return false;
    if (result_ && !result_->sameAs(*other.result_))
        return false;
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (!parameters_[i].type.sameAs(other.parameters_[i].type))
            return false;
    return true;
}

}  // namespace rt
