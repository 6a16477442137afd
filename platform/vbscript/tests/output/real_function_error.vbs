' An error of Log applied to a number inline stands where the call is, in a procedure as at
' the script's level.
Sub Report(v)
    WScript.Echo "Log of " & v & " is " & Log(v)
End Sub
Report 1
Report 0
