' Operators: precedence, subtypes of results, promotion on overflow, Null, logic, comparison.

' precedence
Check 2 + 3 * 4 = 14, "* before +"
Check (2 + 3) * 4 = 20, "parentheses"
Check -2 ^ 2 = 4, "a sign before ^"
Check -(2 ^ 2) = -4, "parentheses put ^ first"
Check 2 ^ 3 ^ 2 = 64, "^ groups to the left"
Check 10 - 4 - 3 = 3, "- groups to the left"
Check 7 + 2 \ 3 * 2 = 7, "* before \"
Check 1 + 2 & 3 = "33", "+ before &"
Check Not 1 = 2, "comparison before Not"

' arithmetic subtypes
Check TypeName(1 + 2) = "Integer", "Integer + Integer"
Check TypeName(32767 + 1) = "Long", "Integer overflow widens to Long"
Check 32767 + 1 = 32768, "widened value"
Check TypeName(2147483647 + 1) = "Double", "Long overflow widens to Double"
Check TypeName(1 / 2) = "Double", "/ gives a Double"
Check 1 / 4 = 0.25, "/"
Check TypeName(2 ^ 2) = "Double", "^ gives a Double"
Check 2 ^ 10 = 1024, "^"
Check TypeName(1 + True) = "Integer", "Boolean counts as Integer"
Check "3" + 4 = 7, "a numeric string adds as a number"
Check TypeName("3" + 4) = "Double", "string operand read as Double"
Check "3" + "4" = "34", "+ of two strings concatenates"
Check Empty + 1 = 1, "Empty is 0"

' integer division and Mod
Check 7 \ 2 = 3, "\"
Check -7 \ 2 = -3, "\ truncates toward zero"
Check 7 Mod 3 = 1, "Mod"
Check -7 Mod 3 = -1, "Mod takes the dividend's sign"
Check 5.5 \ 2 = 3, "\ rounds its operands first"
Check 2.5 Mod 2 = 0, "Mod rounds half to even"

' concatenation and Null
Check "a" & 1 = "a1", "& converts numbers"
Check "a" & Null = "a", "Null & text"
Check IsNull(Null & Null), "Null & Null is Null"
Check IsNull(Null + 1), "Null in arithmetic"
Check IsNull(Null = 1), "Null in comparison"
Check IsNull(-Null), "Null negated"

' logic
Check 1 = (5 And 3), "And is bitwise"
Check 7 = (5 Or 3), "Or"
Check 6 = (5 Xor 3), "Xor"
Check Not 0 = -1, "Not 0"
Check True = (True Eqv True), "Eqv"
Check False = (True Imp False), "Imp"
Check True = (False Imp True), "False Imp anything"
Check False = (False And Null), "False And Null"
Check True = (True Or Null), "True Or Null"
Check IsNull(True And Null), "True And Null"

' comparison
Check "abc" < "abd", "strings by code units"
Check "B" < "a", "binary comparison: upper case first"
Check 10 < "9", "a number is less than a string"
Check 2 < 10, "numbers as numbers"
Check Empty = 0, "Empty equals 0"
Check Empty = "", "Empty equals the empty string"
Check #1/31/2000# + 1 = #2/1/2000#, "date plus a day"
Check TypeName(#1/1/2000# + 1) = "Date", "Date + number is a Date"

' literals
Check &HFF = 255, "hex literal"
Check &HFFFF = -1, "four hex digits are an Integer"
Check &O10 = 8, "octal literal"
Check TypeName(&HFF&) = "Integer", "a 32-bit literal that fits an Integer is one"
Check TypeName(&H8000&) = "Long", "a 32-bit literal beyond an Integer is a Long"
Check "say ""hi""" = "say " & Chr(34) & "hi" & Chr(34), "doubled quotes"

' identity
Class Thing
End Class
Dim a, b
Set a = New Thing
Set b = a
Check a Is b, "same object"
Check Not (a Is New Thing), "different objects"
Check Nothing Is Nothing, "Nothing Is Nothing"

' Negation of every subtype, through variables (not folded while compiling): the subtype of
' the result, its value, and what widens.
Dim negations, n, operand, negated
negations = Array( _
    Array(CInt(5), "Integer", "-5"), Array(CInt(-32768), "Long", "32768"), _
    Array(CLng(70000), "Long", "-70000"), Array(CLng(-2147483648), "Double", "2147483648"), _
    Array(CDbl(2.5), "Double", "-2.5"), Array(CDbl(0), "Double", "0"), Array(CDbl(-0.125), "Double", "0.125"), _
    Array(Empty, "Integer", "0"), Array(CByte(7), "Integer", "-7"), Array(True, "Integer", "1"), _
    Array("3", "Double", "-3"), Array(CCur(1.5), "Currency", "-1.5"), Array(CSng(0.5), "Single", "-0.5"))
For Each n In negations
    operand = n(0)
    negated = -operand
    Check TypeName(negated) = n(1) And CStr(negated) = n(2), "-" & TypeName(n(0)) & " " & n(0) & " is " & TypeName(negated) & " " & negated
Next
operand = Null
Check IsNull(-operand), "minus Null is Null"
Function NegateFails(value)
    On Error Resume Next
    Dim result
    result = -value
    NegateFails = Err.Number
End Function
Check NegateFails("x") = 13 And NegateFails(Array(1)) = 13, "minus a text or an array is a type mismatch"
