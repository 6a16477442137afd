' A script global as the right operand of an operator: numbers by the quick rules, everything
' else (texts, Empty, Null, objects, functions, names not yet variables) by the general ones.

Function ErrorOf(code)
    On Error Resume Next
    ExecuteGlobal code
    ErrorOf = Err.Number
End Function

Dim n, d, big, text, nothingness, void
n = 6: d = 0.5: big = 32767: text = "4": nothingness = Null

Check 7 * n = 42 And TypeName(7 * n) = "Integer", "Integer by Integer"
Check 3 * d = 1.5 And TypeName(3 * d) = "Double", "Integer by Double"
Check 1 + big = 32768 And TypeName(1 + big) = "Long", "Integer overflow widens"
Check 2 ^ n = 64 And 13 Mod n = 1 And 13 \ n = 2 And 3 / n = 0.5, "the other operators"
Check 5 < n And 6 <= n And Not 7 = n, "comparisons"
Check 1 + text = 5 And TypeName(1 + text) = "Double", "a numeric text"
Check "a" & n = "a6" And 1 & text = "14", "concatenation"
Check 3 + void = 3 And TypeName(3 + void) = "Integer", "Empty counts as 0"
Check IsNull(3 + nothingness), "Null"
Check True And (n > 1), "Booleans"
Check ErrorOf("x = 1 \ (n - n) + 1 \ zero") = 11, "division by zero"
Check ErrorOf("x = 2 * text & ""b"" * n") = 13, "type mismatch"

' a global that is a function without arguments, or no variable yet
Dim calls
Function Three()
    calls = calls + 1
    Three = 3
End Function
Check 2 * Three = 6 And calls = 1, "a Function is called"
Check 2 + later = 2, "a name not yet a variable is Empty"
later = 5
Check 2 + later = 7, "and then the variable"

' a local assigned from an operator on a global, in a procedure and in a loop
Function Scaled(values)
    Dim v, total, part
    For Each v In values
        part = v * d
        total = total + part
    Next
    Scaled = total
End Function
Check Scaled(Array(2, 4, 6)) = 6, "local = local op global"
Function ScaledBy(v)
    ScaledBy = v * n
End Function
Check ScaledBy(7) = 42, "the result = parameter op global"

' the operand changes type between runs of the same code
Function Plus(v)
    Plus = v + n
End Function
Check Plus(1) = 7, "a number"
n = "x"
Check ErrorOf("y = Plus(1)") = 13, "then a text that is no number"
n = Null
Check IsNull(Plus(1)), "then Null"
n = 6

' both operands script globals
Dim m
m = 7
Check m * n = 42 And TypeName(m * n) = "Integer", "global by global"
Check d * n = 3 And big + big = 65534 And TypeName(big + big) = "Long", "Double, and a widening"
Check m - n - d = 0.5, "a chain"
Check text + n = 10 And void + n = 6 And IsNull(nothingness + n) And IsNull(n + nothingness), _
      "a text, Empty and Null on either side"
Check Three * n = 18 And n * Three = 18, "a Function on either side"
Check m < n = False And n < m, "a comparison"
Function Product()
    Dim p
    p = m * n
    Product = p + 0
End Function
Check Product() = 42, "local = global op global"
m = "z"
Check ErrorOf("y = m * n") = 13, "then a text that is no number"
m = 7
