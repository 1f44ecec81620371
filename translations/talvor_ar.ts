<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_TN" sourcelanguage="en">
<context>
    <name>AddEventDialog</name>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Event Name</source>
        <translation>اسم الفعالية</translation>
    </message>
    <message>
        <source>e.g., Opening Ceremony</source>
        <translation>مثال: حفل الافتتاح</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Event description...</source>
        <translation>وصف الفعالية...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>التوقيت</translation>
    </message>
    <message>
        <source>e.g., 09:00 - 10:30</source>
        <translation>مثال: 09:00 - 10:30</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>AddEventForm</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>وجبات</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Workshop</source>
        <translation>ورشة عمل</translation>
    </message>
    <message>
        <source>Ceremony</source>
        <translation>حفل</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>تعديل الفعالية</translation>
    </message>
    <message>
        <source>Add New Event</source>
        <translation>إضافة فعالية جديدة</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>button</comment>
        <extracomment>The dialog&apos;s button that keeps the changes, or that adds the new item.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Day %1 (%2)</source>
        <extracomment>A congress day among the choices: &quot;Day 1 (27 Aug)&quot;.</extracomment>
        <translation>اليوم %1 (%2)</translation>
    </message>
    <message>
        <source>Please fill all required fields</source>
        <translation>يرجى ملء جميع الحقول المطلوبة</translation>
    </message>
    <message>
        <source>Failed to add event</source>
        <translation>تعذّرت إضافة الفعالية</translation>
    </message>
    <message>
        <source>Event added successfully</source>
        <translation>تمت إضافة الفعالية بنجاح</translation>
    </message>
    <message>
        <source>Failed to save event</source>
        <translation>تعذّر حفظ الفعالية</translation>
    </message>
    <message>
        <source>This event is no longer in the schedule; nothing was saved.</source>
        <translation>لم تعد هذه الفعالية في البرنامج؛ لم يُحفظ أي شيء.</translation>
    </message>
    <message>
        <source>Someone else changed this event meanwhile; nothing was saved. The schedule now shows their version: press Save again to replace it.</source>
        <translation>عدّل شخص آخر هذه الفعالية في الأثناء؛ لم يُحفظ أي شيء. يعرض البرنامج الآن نسخته: اضغط على «حفظ» مرة أخرى لاستبدالها.</translation>
    </message>
    <message>
        <source>Event saved</source>
        <translation>تم حفظ الفعالية</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <extracomment>What the outbox names an event waiting to be added: &quot;Event: Opening Ceremony&quot;.</extracomment>
        <translation>فعالية: %1</translation>
    </message>
    <message>
        <source>Edit event: %1</source>
        <translation>تعديل الفعالية: %1</translation>
    </message>
</context>
<context>
    <name>AddGuideItemForm</name>
    <message>
        <source>Edit Guide Item</source>
        <translation>تعديل عنصر الدليل</translation>
    </message>
    <message>
        <source>Add New Guide Item</source>
        <translation>إضافة عنصر جديد إلى الدليل</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>button</comment>
        <extracomment>The dialog&apos;s button that keeps the changes, or that adds the new item.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Please fill all fields</source>
        <translation>يرجى ملء جميع الحقول</translation>
    </message>
    <message>
        <source>Failed to add item</source>
        <translation>تعذّرت إضافة العنصر</translation>
    </message>
    <message>
        <source>Item added successfully</source>
        <translation>تمت إضافة العنصر بنجاح</translation>
    </message>
    <message>
        <source>Failed to save item</source>
        <translation>تعذّر حفظ العنصر</translation>
    </message>
    <message>
        <source>Item saved successfully</source>
        <translation>تم حفظ العنصر بنجاح</translation>
    </message>
    <message>
        <source>This item is no longer in the guide; nothing was saved.</source>
        <translation>لم يعد هذا العنصر في الدليل؛ لم يُحفظ أي شيء.</translation>
    </message>
    <message>
        <source>Guide item: %1</source>
        <translation>عنصر الدليل: %1</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>AppTopBar</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>AuthService</name>
    <message>
        <source>Failed to fetch users: </source>
        <translation>تعذّر جلب المستخدمين: </translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>حدث خطأ: </translation>
    </message>
</context>
<context>
    <name>BottomNavBar</name>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
</context>
<context>
    <name>CongressTime</name>
    <message>
        <source>Day %1</source>
        <extracomment>A congress day as the programme names it: &quot;Day 2&quot;.</extracomment>
        <translation>اليوم %1</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <extracomment>A congress day and a time as the programme names them: &quot;Day 2, 09:00 - 10:30&quot;.</extracomment>
        <translation>اليوم %1، %2</translation>
    </message>
</context>
<context>
    <name>DestinationMap</name>
    <message>
        <source>Map of %1</source>
        <translation>خريطة %1</translation>
    </message>
    <message numerus="yes">
        <source>Zoom %1, turned %n degree(s).</source>
        <translation>
            <numerusform>التكبير %1، مُدارة بـ %n درجة.</numerusform>
            <numerusform>التكبير %1، مُدارة بدرجة واحدة.</numerusform>
            <numerusform>التكبير %1، مُدارة بدرجتين.</numerusform>
            <numerusform>التكبير %1، مُدارة بـ %n درجات.</numerusform>
            <numerusform>التكبير %1، مُدارة بـ %n درجة.</numerusform>
            <numerusform>التكبير %1، مُدارة بـ %n درجة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoom %1.</source>
        <translation>التكبير %1.</translation>
    </message>
    <message>
        <source>Arrow keys pan, plus and minus zoom, brackets turn, zero resets.</source>
        <translation>مفاتيح الأسهم تحرّك الخريطة، وزائد وناقص للتكبير والتصغير، والأقواس المعقوفة لتدويرها، والصفر لإعادة ضبطها.</translation>
    </message>
    <message>
        <source>The map cannot be shown: %1</source>
        <translation>تعذّر عرض الخريطة: %1</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Turn the map left</source>
        <translation>تدوير الخريطة إلى اليسار</translation>
    </message>
    <message>
        <source>Turn the map right</source>
        <translation>تدوير الخريطة إلى اليمين</translation>
    </message>
    <message>
        <source>Reset the map</source>
        <translation>إعادة ضبط الخريطة</translation>
    </message>
</context>
<context>
    <name>EmergencyNumberContent</name>
    <message>
        <source>Call</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>Something Went Wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>Please check your connection and try again.</source>
        <translation>يرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>EventPage</name>
    <message>
        <source>Event</source>
        <translation>الفعالية</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>At the same time</source>
        <translation>في الوقت نفسه</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>فتح %1</translation>
    </message>
</context>
<context>
    <name>EventPageState</name>
    <message>
        <source>This event is no longer in the programme.</source>
        <translation>لم تعد هذه الفعالية في البرنامج.</translation>
    </message>
    <message>
        <source>This event has no time a calendar can take.</source>
        <translation>ليس لهذه الفعالية توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>This event cannot be rated.</source>
        <translation>لا يمكن تقييم هذه الفعالية.</translation>
    </message>
    <message>
        <source>Sign in to rate this session.</source>
        <translation>سجّل الدخول لتقييم هذه الجلسة.</translation>
    </message>
    <message>
        <source>You can rate this session once it has started.</source>
        <translation>يمكنك تقييم هذه الجلسة بعد بدئها.</translation>
    </message>
    <message>
        <source>Choose from 1 to 5 stars.</source>
        <translation>اختر من 1 إلى 5 نجوم.</translation>
    </message>
    <message>
        <source>A comment can hold at most %1 characters.</source>
        <translation>لا يمكن أن يتجاوز التعليق %1 حرفًا.</translation>
    </message>
    <message>
        <source>Thank you! Your rating was saved.</source>
        <translation>شكرًا لك! تم حفظ تقييمك.</translation>
    </message>
    <message>
        <source>Your rating could not be saved. Please try again.</source>
        <translation>تعذّر حفظ تقييمك. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message numerus="yes">
        <source>Rating: %n star(s)</source>
        <extracomment>What the outbox names a rating waiting to be sent: &quot;Rating: 4 stars&quot;.</extracomment>
        <translation>
            <numerusform>التقييم: %n نجمة</numerusform>
            <numerusform>التقييم: نجمة واحدة</numerusform>
            <numerusform>التقييم: نجمتان</numerusform>
            <numerusform>التقييم: %n نجوم</numerusform>
            <numerusform>التقييم: %n نجمة</numerusform>
            <numerusform>التقييم: %n نجمة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source> and </source>
        <comment>between the last two of a list of folders</comment>
        <translation> و</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the file: it has no name</source>
        <translation>تعذّر حفظ الملف: ليس له اسم</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: this device offers no folder for it</source>
        <translation>تعذّر حفظ %1: لا يوفّر هذا الجهاز مجلدًا له</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2 cannot be written</source>
        <translation>تعذّر حفظ %1: لا يمكن الكتابة في %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>تم الحفظ في %1</translation>
    </message>
    <message>
        <source> (%1 cannot be written)</source>
        <translation> (لا يمكن الكتابة في %1)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The action on the message that a file was saved: opens the file.</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>No app on this device could open %1</source>
        <translation>لم يتمكّن أي تطبيق على هذا الجهاز من فتح %1</translation>
    </message>
</context>
<context>
    <name>FadingCircleSpinner</name>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Add</source>
        <comment>button</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>GuideCard</name>
    <message>
        <source>Edit %1</source>
        <extracomment>Names the button that edits the guide item %1.</extracomment>
        <translation>تعديل %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>button</comment>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>Names the button that deletes the guide item %1.</extracomment>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>GuideEmptyView</name>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>GuideRules</name>
    <message>
        <source>Cultural Tips</source>
        <translation>نصائح ثقافية</translation>
    </message>
    <message>
        <source>Important cultural information and etiquette</source>
        <translation>معلومات ثقافية مهمة وآداب التعامل</translation>
    </message>
    <message>
        <source>Essential Phrases</source>
        <translation>عبارات أساسية</translation>
    </message>
    <message>
        <source>Useful Arabic and French phrases</source>
        <translation>عبارات مفيدة بالعربية والفرنسية</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>أرقام الطوارئ</translation>
    </message>
    <message>
        <source>Important emergency contact numbers</source>
        <translation>أرقام مهمة للاتصال في حالات الطوارئ</translation>
    </message>
    <message>
        <source>Transportation</source>
        <translation>النقل</translation>
    </message>
    <message>
        <source>Getting around Tunisia</source>
        <translation>التنقل في تونس</translation>
    </message>
    <message>
        <source>Food &amp; Dining</source>
        <translation>الطعام والمطاعم</translation>
    </message>
    <message>
        <source>Local cuisine and dining tips</source>
        <translation>المطبخ المحلي ونصائح حول الوجبات</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>التسوق</translation>
    </message>
    <message>
        <source>Shopping tips and recommendations</source>
        <translation>نصائح وتوصيات للتسوق</translation>
    </message>
    <message>
        <source>Weather &amp; Climate</source>
        <translation>الطقس والمناخ</translation>
    </message>
    <message>
        <source>Weather information and best times to visit</source>
        <translation>معلومات عن الطقس وأفضل أوقات الزيارة</translation>
    </message>
    <message>
        <source>Historical Sites</source>
        <translation>المواقع التاريخية</translation>
    </message>
    <message>
        <source>Must-visit historical locations</source>
        <translation>مواقع تاريخية لا تفوّت زيارتها</translation>
    </message>
    <message>
        <source>Safety Tips</source>
        <translation>نصائح السلامة</translation>
    </message>
    <message>
        <source>Important safety information</source>
        <translation>معلومات مهمة حول السلامة</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>General information and tips</source>
        <translation>معلومات ونصائح عامة</translation>
    </message>
</context>
<context>
    <name>LastGoodCopy</name>
    <message>
        <source>Offline</source>
        <extracomment>The line of a screen shown from its last good copy, its moment unknown.</extracomment>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Offline · updated %1</source>
        <extracomment>The line of a screen shown from its last good copy: &quot;Offline · updated 10:42&quot;.</extracomment>
        <translation>غير متصل · آخر تحديث %1</translation>
    </message>
</context>
<context>
    <name>MyProgramme</name>
    <message>
        <source>Day %1 · %2</source>
        <extracomment>A congress day&apos;s heading: &quot;Day 1 · 27 Aug&quot;.</extracomment>
        <translation>اليوم %1 · %2</translation>
    </message>
    <message>
        <source>Your programme could not be saved on this device.</source>
        <translation>تعذّر حفظ برنامجك على هذا الجهاز.</translation>
    </message>
    <message>
        <source>No event of the programme has a time a calendar can take.</source>
        <translation>لا توجد في البرنامج أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>None of your starred events has a time a calendar can take.</source>
        <translation>لا توجد بين فعالياتك المميّزة بنجمة أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
</context>
<context>
    <name>NotificationManager</name>
    <message>
        <source>New Notification</source>
        <translation>إشعار جديد</translation>
    </message>
</context>
<context>
    <name>NowNextStrip</name>
    <message>
        <source>Now and next</source>
        <translation>الآن والتالي</translation>
    </message>
    <message>
        <source>Now</source>
        <comment>what runs now</comment>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>what starts next</comment>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Day %1, %2</source>
        <extracomment>When the next event starts: &quot;Day 2, 09:00&quot;.</extracomment>
        <translation>اليوم %1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 and %n more, Day %3, %4</source>
        <extracomment>A line of the now/next strip read aloud: &quot;Now: Opening Ceremony, Day 1, 09:00&quot;, or with more events at once &quot;Now: Opening Ceremony and 2 more, Day 1, 09:00&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2 و%n أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 وفعالية أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 وفعاليتان أخريان، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 و%n فعاليات أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 و%n فعالية أخرى، اليوم %3، %4</numerusform>
            <numerusform>%1: %2 و%n فعالية أخرى، اليوم %3، %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, Day %3, %4</source>
        <translation>%1: %2، اليوم %3، %4</translation>
    </message>
</context>
<context>
    <name>OfflineLine</name>
    <message>
        <source>Trying…</source>
        <translation>جارٍ المحاولة…</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <source>Saved on this device · it will be sent when you are back online</source>
        <translation>حُفظ على هذا الجهاز · سيُرسل عند عودتك إلى الاتصال</translation>
    </message>
    <message>
        <source>Sent: %1</source>
        <translation>أُرسل: %1</translation>
    </message>
    <message>
        <source>Already deleted: %1</source>
        <translation>محذوف مسبقًا: %1</translation>
    </message>
    <message>
        <source>Not sent: %1 was changed by someone else meanwhile</source>
        <translation>لم يُرسل: عدّل شخص آخر %1 في الأثناء</translation>
    </message>
    <message>
        <source>Could not be sent: %1</source>
        <translation>تعذّر الإرسال: %1</translation>
    </message>
</context>
<context>
    <name>OutboxCount</name>
    <message numerus="yes">
        <source>%n waiting to be sent</source>
        <translation>
            <numerusform>%n في انتظار الإرسال</numerusform>
            <numerusform>عنصر واحد في انتظار الإرسال</numerusform>
            <numerusform>عنصران في انتظار الإرسال</numerusform>
            <numerusform>%n عناصر في انتظار الإرسال</numerusform>
            <numerusform>%n عنصرًا في انتظار الإرسال</numerusform>
            <numerusform>%n عنصر في انتظار الإرسال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutboxLine</name>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>إرسال الآن</translation>
    </message>
</context>
<context>
    <name>OverlayHost</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>Wrong username or password. Please try again.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>%1 page</source>
        <extracomment>A page not built yet, named after its title: &quot;Contacts page&quot;.</extracomment>
        <translation>صفحة %1</translation>
    </message>
</context>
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
    <name>Programme</name>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
</context>
<context>
    <name>ProgrammeChanges</name>
    <message>
        <source>Moved: %1 is now %2</source>
        <extracomment>A programme change: &quot;Moved: Opening Ceremony is now Day 2, 09:00&quot;.</extracomment>
        <translation>نُقلت: %1 أصبحت %2</translation>
    </message>
    <message>
        <source>Cancelled: %1 (%2)</source>
        <extracomment>A programme change: &quot;Cancelled: Opening Ceremony (Day 1, 09:00)&quot;.</extracomment>
        <translation>أُلغيت: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ProgrammeModel</name>
    <message>
        <source>Programme change</source>
        <translation>تغيير في البرنامج</translation>
    </message>
    <message>
        <source>Overlaps with %1 (%2)</source>
        <translation>تتداخل مع %1 (%2)</translation>
    </message>
    <message>
        <source>Overlaps with %1 and %2</source>
        <translation>تتداخل مع %1 و%2</translation>
    </message>
    <message numerus="yes">
        <source>Overlaps with %1, %2 and %n more</source>
        <translation>
            <numerusform>تتداخل مع %1 و%2 و%n أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 وفعالية أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 وفعاليتين أخريين</numerusform>
            <numerusform>تتداخل مع %1 و%2 و%n فعاليات أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 و%n فعالية أخرى</numerusform>
            <numerusform>تتداخل مع %1 و%2 و%n فعالية أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>No event of the programme has a time a calendar can take.</source>
        <translation>لا توجد في البرنامج أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>None of your starred events has a time a calendar can take.</source>
        <translation>لا توجد بين فعالياتك المميّزة بنجمة أي فعالية لها توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>This event has no time a calendar can take.</source>
        <translation>ليس لهذه الفعالية توقيت يمكن للتقويم اعتماده.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar to %1: %2</source>
        <translation>تعذّر حفظ التقويم في %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchResults</name>
    <message>
        <source>Search results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
    <message>
        <source>No event matches “%1”</source>
        <extracomment>%1 is what the participant searched for.</extracomment>
        <translation>لا توجد فعالية تطابق «%1»</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>RatingPanel</name>
    <message>
        <source>Rate this session</source>
        <translation>قيّم هذه الجلسة</translation>
    </message>
    <message numerus="yes">
        <source>Your rating: %n star(s). Rate again to change it.</source>
        <translation>
            <numerusform>تقييمك: %n نجمة. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: نجمة واحدة. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: نجمتان. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: %n نجوم. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: %n نجمة. قيّم مجددًا لتغييره.</numerusform>
            <numerusform>تقييمك: %n نجمة. قيّم مجددًا لتغييره.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stars</source>
        <translation>النجوم</translation>
    </message>
    <message numerus="yes">
        <source>%n star(s)</source>
        <translation>
            <numerusform>%n نجمة</numerusform>
            <numerusform>نجمة واحدة</numerusform>
            <numerusform>نجمتان</numerusform>
            <numerusform>%n نجوم</numerusform>
            <numerusform>%n نجمة</numerusform>
            <numerusform>%n نجمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>تعليق (اختياري)</translation>
    </message>
    <message>
        <source>What worked, what could be better...</source>
        <translation>ما الذي نجح، وما الذي يمكن تحسينه...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n character(s)</source>
        <extracomment>Read aloud under the comment: &quot;12 of 500 characters&quot;.</extracomment>
        <translation>
            <numerusform>%1 من %n حرف</numerusform>
            <numerusform>%1 من حرف واحد</numerusform>
            <numerusform>%1 من حرفين</numerusform>
            <numerusform>%1 من %n أحرف</numerusform>
            <numerusform>%1 من %n حرفًا</numerusform>
            <numerusform>%1 من %n حرف</numerusform>
        </translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>تحديث التقييم</translation>
    </message>
    <message>
        <source>Submit rating</source>
        <translation>إرسال التقييم</translation>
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
<context>
    <name>ScheduleDayChip</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A day chip read aloud: &quot;Day 1, 27 Aug&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>ScheduleHeader</name>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Tunisia Guide</source>
        <translation>دليل تونس</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message numerus="yes">
        <source>%n unread</source>
        <translation>
            <numerusform>%n غير مقروءة</numerusform>
            <numerusform>إشعار واحد غير مقروء</numerusform>
            <numerusform>إشعاران غير مقروءين</numerusform>
            <numerusform>%n إشعارات غير مقروءة</numerusform>
            <numerusform>%n إشعارًا غير مقروء</numerusform>
            <numerusform>%n إشعار غير مقروء</numerusform>
        </translation>
    </message>
    <message>
        <source>no unread notifications</source>
        <translation>لا توجد إشعارات غير مقروءة</translation>
    </message>
</context>
<context>
    <name>ScheduleItem</name>
    <message>
        <source>Open %1</source>
        <extracomment>Names a card of the schedule: &quot;Open Opening Ceremony&quot;; &quot;Open event&quot; when it has no name.</extracomment>
        <translation>فتح %1</translation>
    </message>
    <message>
        <source>Open event</source>
        <translation>فتح الفعالية</translation>
    </message>
    <message>
        <source>Overlaps</source>
        <extracomment>A mark on a starred event whose time overlaps another starred one.</extracomment>
        <translation>تداخل</translation>
    </message>
    <message>
        <source>Changed</source>
        <extracomment>A mark on an event whose time or day changed since the participant last looked.</extracomment>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>تغيّر: %1</translation>
    </message>
    <message>
        <source>Changed: event</source>
        <translation>تغيّر: فعالية</translation>
    </message>
    <message>
        <source>Untitled event</source>
        <translation>فعالية بلا عنوان</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>تعديل %1</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>تعديل الفعالية</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Delete event</source>
        <translation>حذف الفعالية</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Home</source>
        <comment>the tab</comment>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>No starred events on this day. Star an event to add it to My programme.</source>
        <translation>لا توجد فعاليات مميّزة بنجمة في هذا اليوم. ميّز فعالية بنجمة لإضافتها إلى برنامجي.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>الفعاليات</translation>
    </message>
    <message>
        <source>TALVOR 2025 Schedule</source>
        <translation>برنامج TALVOR 2025</translation>
    </message>
    <message>
        <source>%1 • Tunis, Tunisia</source>
        <extracomment>Under the schedule&apos;s title: the congress&apos;s dates (as the language writes them), then where it is held.</extracomment>
        <translation>%1 • تونس العاصمة، تونس</translation>
    </message>
    <message>
        <source>Search events</source>
        <translation>البحث في الفعاليات</translation>
    </message>
    <message>
        <source>Name, description or type</source>
        <translation>الاسم أو الوصف أو النوع</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>Congress days</source>
        <translation>أيام المؤتمر</translation>
    </message>
    <message>
        <source>My programme</source>
        <translation>برنامجي</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>Add event</source>
        <translation>إضافة فعالية</translation>
    </message>
</context>
<context>
    <name>SchedulePageState</name>
    <message>
        <source>We couldn&apos;t load the schedule right now.</source>
        <translation>تعذّر علينا تحميل البرنامج حاليًا.</translation>
    </message>
    <message>
        <source>Day %1</source>
        <extracomment>A congress day&apos;s chip: &quot;Day 1&quot; above its date.</extracomment>
        <translation>اليوم %1</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the schedule right now.
Please check your connection and try again.</source>
        <translation>تعذّر علينا تحميل البرنامج حاليًا.
يرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Failed to delete event: it is no longer in the schedule, or the schedule could not be reached.</source>
        <translation>تعذّر حذف الفعالية: لم تعد في البرنامج، أو تعذّر الوصول إلى البرنامج.</translation>
    </message>
    <message>
        <source>Unable to load notifications. Please try again later.</source>
        <translation>تعذّر تحميل الإشعارات. يرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Delete event: %1</source>
        <translation>حذف الفعالية: %1</translation>
    </message>
    <message>
        <source>Not deleted: the event was changed by someone else meanwhile.</source>
        <translation>لم يُحذف: عدّل شخص آخر الفعالية في الأثناء.</translation>
    </message>
</context>
<context>
    <name>StarToggle</name>
    <message>
        <source>Remove from My programme</source>
        <translation>إزالة من برنامجي</translation>
    </message>
    <message>
        <source>Add to My programme</source>
        <translation>إضافة إلى برنامجي</translation>
    </message>
</context>
<context>
    <name>TunisiaGuidePage</name>
    <message>
        <source>Tunisia Guide</source>
        <translation>دليل تونس</translation>
    </message>
    <message>
        <source>Add new guide item</source>
        <translation>إضافة عنصر جديد إلى الدليل</translation>
    </message>
    <message>
        <source>Refresh guide</source>
        <translation>تحديث الدليل</translation>
    </message>
    <message>
        <source>Loading Tunisia Guide...</source>
        <translation>جارٍ تحميل دليل تونس...</translation>
    </message>
    <message>
        <source>Add guide item</source>
        <translation>إضافة عنصر إلى الدليل</translation>
    </message>
    <message>
        <source>Emergency</source>
        <translation>الطوارئ</translation>
    </message>
    <message>
        <source>Emergency Numbers</source>
        <translation>أرقام الطوارئ</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>e.g., Dress Modestly</source>
        <translation>مثال: ارتداء ملابس محتشمة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>e.g., Especially when visiting religious places...</source>
        <translation>مثال: خاصة عند زيارة الأماكن الدينية...</translation>
    </message>
</context>
<context>
    <name>TunisiaGuidePageState</name>
    <message>
        <source>No guide items yet</source>
        <translation>لا توجد عناصر في الدليل بعد</translation>
    </message>
    <message>
        <source>No guide items available</source>
        <translation>لا توجد عناصر متاحة في الدليل</translation>
    </message>
    <message>
        <source>Tap the &quot;+&quot; button to add useful tips for Tunisia</source>
        <translation>اضغط على زر «+» لإضافة نصائح مفيدة عن تونس</translation>
    </message>
    <message>
        <source>Check back later for helpful information</source>
        <translation>عُد لاحقًا للاطلاع على معلومات مفيدة</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the guide right now.</source>
        <translation>تعذّر علينا تحميل الدليل حاليًا.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>button</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the guide right now.
Please check your connection and try again.</source>
        <translation>تعذّر علينا تحميل الدليل حاليًا.
يرجى التحقق من اتصالك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not launch phone dialer</source>
        <translation>تعذّر فتح تطبيق الاتصال</translation>
    </message>
    <message>
        <source>No emergency numbers found in the guide.</source>
        <translation>لم يُعثر على أرقام طوارئ في الدليل.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>button</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>هل أنت متأكد من رغبتك في حذف هذا العنصر؟</translation>
    </message>
    <message>
        <source>Failed to delete item</source>
        <translation>تعذّر حذف العنصر</translation>
    </message>
    <message>
        <source>Item deleted successfully</source>
        <translation>تم حذف العنصر بنجاح</translation>
    </message>
</context>
</TS>
