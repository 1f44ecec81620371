<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_TN" sourcelanguage="en">
<context>
    <name>ProfileScreen</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Language of the app</source>
        <translation>لغة التطبيق</translation>
    </message>
</context>
<context>
    <name>ReminderPlan</name>
    <message numerus="yes">
        <source>Starts in %n minute(s)</source>
        <translation>
            <numerusform>يبدأ بعد %n دقيقة</numerusform>
            <numerusform>يبدأ بعد دقيقة واحدة</numerusform>
            <numerusform>يبدأ بعد دقيقتين</numerusform>
            <numerusform>يبدأ بعد %n دقائق</numerusform>
            <numerusform>يبدأ بعد %n دقيقة</numerusform>
            <numerusform>يبدأ بعد %n دقيقة</numerusform>
        </translation>
    </message>
</context>
</TS>
