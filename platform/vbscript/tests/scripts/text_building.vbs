' Building text by s = s & a & b ...: the variable is extended in place, and that must give the
' same text as joining a copy read before the pieces: a copy held elsewhere never changes, and a
' piece that changes the variable itself joins onto the value read first.

Dim s, t, i, a(2), d, obj, held

' Copies held elsewhere keep the text they were given.
s = "ab"
t = s
s = s & "x"
Check t = "ab" And s = "abx", "a copy in another variable"
a(0) = s
s = s & "y" & i & t
Check a(0) = "abx" And s = "abxyab", "a copy in an array element"
Set d = CreateObject("Scripting.Dictionary")
d("k") = s
s = s & CStr(12) & ","
Check d("k") = "abxyab" And s = "abxyab12,", "a copy in a Dictionary item"
a(1) = "e"
a(1) = a(1) & "f" & a(1)
Check a(1) = "efe", "an array element built from itself"

Sub AppendByVal(ByVal v)
    v = v & "!" & Twice(v)
    held = v
End Sub
Function Twice(x)
    Twice = x & x
End Function
s = "q"
AppendByVal s
Check s = "q" And held = "q!qq", "a ByVal argument is the procedure's own"

' A piece that changes the variable: the text joins onto the value read before it.
Function Replaced()
    s = "new"
    Replaced = "+"
End Function
s = "old"
s = s & Replaced() & "."
Check s = "old+.", "a global changed by a piece"

Sub AppendByRef(x)
    x = x & Replaced() & Twice("z")
End Sub
s = "old"
AppendByRef s
Check s = "old+zz", "a ByRef argument whose variable a piece changes"

Function Bump(v)
    v = v & "#"
    Bump = Len(v)
End Function
Function LocalCases()
    Dim u, w
    u = "u"
    u = u & Bump(u) & u
    Check u = "u2u#", "a local a piece takes by reference"
    u = "u"
    w = "w"
    u = u & w & Bump(w) & w
    Check u = "uw2w#", "a local piece changed by a later piece"
    u = "u"
    u = u & Eval("Bump(u)")
    Check u = "u2", "a local an Eval text changes"
    u = "u"
    u = u & Twice(u) & Twice("v")
    Check u = "uuuvv", "a local joined with calls that only read it"
    LocalCases = "r"
    LocalCases = LocalCases & Twice("s") & LocalCases
    Check LocalCases = "rssr", "a function's result"
End Function
Call LocalCases()

Class Builder
    Public s
    Function Change()
        s = "changed"
        Change = "-"
    End Function
    Sub Build(n)
        Dim k
        For k = 1 To n
            s = s & CStr(k Mod 10)
            Me.s = Me.s & ","
        Next
    End Sub
    Sub Cases()
        s = "f"
        s = s & Change() & "."
        Check s = "f-.", "a field changed by a method called in a piece"
        s = "f"
        Me.s = Me.s & Change() & s
        Check s = "f-changed", "Me.field changed by a piece"
    End Sub
End Class
Set obj = New Builder
obj.s = ""
obj.Build 12
Check obj.s = "1,2,3,4,5,6,7,8,9,0,1,2,", "a field built in a method, as s and Me.s"
obj.Cases

' What the variable held before: Empty, Null, a number; Null pieces.
Dim e, n, z
e = e & "a"
Check e = "a", "Empty joins as nothing"
n = 5
n = n & "x" & 2.5
Check n = "5x2.5", "a number becomes its text"
z = Null
z = z & Null
Check IsNull(z), "Null & Null is Null"
z = z & Null & "a"
Check z = "a", "Null with a string joins as nothing"

' Byte strings of odd length join byte by byte, in place or not.
Dim b
b = ChrB(65)
b = b & ChrB(66) & ChrB(67)
Check LenB(b) = 3 And AscB(MidB(b, 3, 1)) = 67, "odd byte strings joined"
b = b & Twice("")
Check LenB(b) = 3, "an empty piece keeps the odd byte"
b = ChrB(65)
b = b & ChrB(66)
Check b = ChrW(&H4241) And LenB(b) = 2, "two bytes make one character"

' Long texts, at script level and in a procedure, with every kind of piece.
Dim built
built = ""
For i = 1 To 20000
    built = built & CStr(i Mod 997) & ","
Next
Check Len(built) = 77731, "20000 pieces at script level"
Check UBound(Split(built, ",")) = 20000, "20000 pieces split again"
Check Mid(built, 1, 12) = "1,2,3,4,5,6,", "the first pieces in order"
Function BuildLocal(count)
    Dim text, k, piece
    For k = 1 To count
        piece = k Mod 7
        text = text & piece & (k Mod 3 & ";") & Twice(k Mod 2)
    Next
    BuildLocal = text
End Function
Check Len(BuildLocal(3000)) = 3000 * 5, "a local built from variables, groups and calls"
Check BuildLocal(3) = "11;1122;0030;11", "their order"
undeclared = "u"
undeclared = undeclared & Twice("v") & undeclared
Check undeclared = "uvvu", "an undeclared global"

' The text is shared with the variable while the pieces run, not copied: whatever a piece does to
' the variable, the value read first is joined.
Function Same()
    Same = "+"
End Function
Function Reset()
    s = Empty
    s = String(4, "z")
    Reset = "!"
End Function
Function Grow()
    s = s & "in"
    Grow = "!"
End Function
Function GrowAgain()
    s = s & Same() & "in"
    GrowAgain = "!"
End Function
Function Fail()
    Fail = 1 / 0
End Function
s = "abcd"
s = s & Same() & Same()
Check s = "abcd++", "a global joined with calls that leave it alone"
s = "abcd"
s = s & Reset()
Check s = "abcd!", "a global freed and made again, as long, by a piece"
s = "abcd"
s = s & Grow() & s
Check s = "abcd!abcdin", "a global extended by a piece"
s = "abcd"
s = s & GrowAgain() & s
Check s = "abcd!abcd+in", "a global extended by a piece that holds it too"
s = "abcd"
On Error Resume Next
s = s & Same() & Fail()
Check Err.Number = 11 And s = "abcd", "a failing piece leaves the variable"
On Error GoTo 0
s = s & Same()
Check s = "abcd+", "and the next join works"
t = s
s = s & Reset() & t
Check s = "abcd+!abcd+" And t = "abcd+", "a copy taken before stays"
Sub AppendThroughByRef(x)
    x = x & Same() & Reset() & x
End Sub
s = "ab"
AppendThroughByRef s
Check s = "ab+!zzzz", "a ByRef argument joined with calls"
Dim total
total = ""
For i = 1 To 5000
    total = total & Same() & i
Next
Check Len(total) = 5000 + 18893, "5000 pieces of calls at script level"

' Names no declaration binds: an implicit variable is extended in place; a name that turns out
' to be something else when the statement runs gets the general assignment and its errors.
For i = 1 To 20000
    implicitText = implicitText & CStr(i Mod 997) & ","
Next
Check Len(implicitText) = 77731, "20000 pieces on an implicit global"
Function BuildImplicit(count)
    For k = 1 To count
        text = text & (k Mod 7) & Twice(";")
    Next
    BuildImplicit = text
End Function
Check Len(BuildImplicit(20000)) = 60000, "20000 pieces on a procedure's implicit local"
Check BuildImplicit(2) = "1;;2;;", "their order"
Function JoinShared()
    sharedLater = sharedLater & "p" & Twice("q")
    JoinShared = sharedLater
End Function
Check JoinShared() = "pqq", "an implicit local before a global of the name exists"
ExecuteGlobal "Dim sharedLater : sharedLater = ""g"""
Check JoinShared() = "gpqq" And sharedLater = "gpqq", "the global made later"
Function JoinConst()
    On Error Resume Next
    laterConst = laterConst & Twice("c")
    JoinConst = Err.Number
End Function
ExecuteGlobal "Const laterConst = ""k"""
Check JoinConst() = 501 And laterConst = "k", "a constant made later refuses the assignment"
Dim calls
Function JoinProc()
    On Error Resume Next
    laterFunction = laterFunction & "x"
    JoinProc = Err.Number
End Function
ExecuteGlobal "Function laterFunction() : calls = calls + 1 : laterFunction = ""f"" : End Function"
Check JoinProc() = 501 And calls = 1, "a function made later is called, then refuses"
ExecuteGlobal "Option Explicit" & vbCrLf & "Function Strict() : On Error Resume Next : strictText = strictText & Twice(""s"") : Strict = Err.Number : End Function"
Check Strict() = 500, "an undeclared name under Option Explicit"
