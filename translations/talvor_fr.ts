<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_TN" sourcelanguage="en">
<context>
    <name>ProfileScreen</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language of the app</source>
        <translation>Langue de l’application</translation>
    </message>
</context>
<context>
    <name>ReminderPlan</name>
    <message numerus="yes">
        <source>Starts in %n minute(s)</source>
        <translation>
            <numerusform>Commence dans %n minute</numerusform>
            <numerusform>Commence dans %n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
