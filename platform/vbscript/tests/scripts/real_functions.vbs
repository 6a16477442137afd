' Atn Cos Exp Log Sin Sqr Tan: the machine applies them to a Double, an Integer or a Long
' itself and to other arguments by the general rules; both give the same values and errors.

Function ErrorOf(code)
    On Error Resume Next
    Execute code
    ErrorOf = Err.Number
End Function

' each function on a Double, an Integer, a Long and a numeric string (the general path)
Dim cases, i, name, x, viaText
cases = Array("Atn", 0.75, "Cos", 0.75, "Exp", 0.75, "Log", 0.75, "Sin", 0.75, "Sqr", 0.75, _
              "Tan", 0.75, "Atn", 3, "Cos", 3, "Exp", 3, "Log", 3, "Sin", 3, "Sqr", 3, "Tan", 3, _
              "Sqr", 65536, "Log", 100000, "Exp", -1000)
For i = 0 To UBound(cases) Step 2
    name = cases(i)
    x = cases(i + 1)
    viaText = Eval(name & "(""" & CStr(x) & """)")
    Check Eval(name & "(x)") = viaText, name & " of " & TypeName(x) & " " & x
    Check TypeName(Eval(name & "(x)")) = "Double", name & " gives a Double for " & TypeName(x)
Next
Check TypeName(65536) = "Long" And TypeName(3) = "Integer", "the subtypes the cases meant"
Check Sqr(4) = 2 And Sqr(2.25) = 1.5 And Exp(0) = 1 And Log(1) = 0, "exact values"
Check Exp(-1000) = 0, "Exp underflows to 0"

' errors of the arguments outside a function's domain and of results beyond the Double range
Check ErrorOf("x = Sqr(-1)") = 5, "Sqr of a negative Integer"
Check ErrorOf("x = Sqr(-0.5)") = 5, "Sqr of a negative Double"
Check ErrorOf("x = Log(0)") = 5, "Log of 0"
Check ErrorOf("x = Log(-70000)") = 5, "Log of a negative Long"
Check ErrorOf("x = Exp(710)") = 6, "Exp overflows"
Check ErrorOf("x = Exp(709.5)") = 0, "Exp just below the Double range"
Check ErrorOf("x = Sqr(True)") = 5, "a Boolean counts as -1"
Check ErrorOf("x = Sqr(Null)") = 94, "Null is no number"
Check ErrorOf("x = Sin(""a"")") = 13, "a text that is no number"
Check ErrorOf("x = Sin(1, 2)") = 450, "two arguments"
Check ErrorOf("Sqr -1") = 5, "a call whose value is dropped"

' under On Error Resume Next the failing statement is skipped and the loop goes on
Function SumOfRoots(values)
    Dim v, total
    On Error Resume Next
    total = 0
    For Each v In values
        total = total + Sqr(v)
    Next
    SumOfRoots = total & " " & Err.Number
End Function
Check SumOfRoots(Array(4, -1, 9.0, 16)) = "9 5", "a negative skipped, Err kept"

' a script Function that takes a built-in's name later is what the same call site then calls
Function RootOfFour()
    RootOfFour = Sqr(4)
End Function
Check RootOfFour() = 2, "the built-in"
ExecuteGlobal "Function Sqr(v)" & vbCrLf & "Sqr = ""mine "" & v" & vbCrLf & "End Function"
Check RootOfFour() = "mine 4", "the script's Function of that name"
